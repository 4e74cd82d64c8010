// A fresh program with its window shown, for the tests of what only a real window shows.
#pragma once

#include "forms/f_kalmiseno_layout.h"
#include "qt_driver.h"
#include "ui/qt/client_area.h"
#include "ui/qt/main_window.h"
#include "ui/qt/qt_form.h"

#include <gtest/gtest.h>

#include <QScrollArea>
#include <QWidget>

#include <string_view>

// What scrolls the client area within the window.
inline QScrollArea& scrollAreaOf(const ui::qt::MainWindow& window) {
    return *window.findChild<QScrollArea*>();
}

class WindowTest : public ::testing::Test {
protected:
    behaviour::QtDriver driver;
    ui::qt::QtForm& form = driver.qtForm();
    ui::qt::MainWindow& window = form.window();

    QWidget& widget(std::string_view name) const { return driver.widget(name); }
    // The widget a layout row's position is measured from.
    QWidget& parentOf(const ui::LayoutRow& row) const {
        return row.parent.empty() ? static_cast<QWidget&>(window.clientArea())
                                  : driver.widget(row.parent);
    }
    void toWinnersPage() { driver.click("Button2"); }
    void toDrawPage() {
        toWinnersPage();
        driver.click("Button2");
    }
    void fullDraw() {
        for (int press = 0; press < 6; ++press) {
            driver.click("Button3");
            driver.tick();
        }
    }
};
