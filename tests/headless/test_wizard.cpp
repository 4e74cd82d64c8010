// The logic seen from inside: the draw counter and the moments at which entries are read, which
// a user cannot observe through the window.
#include "forms/f_kalmiseno.h"
#include "headless/headless_driver.h"
#include "ui/controls.h"
#include "ui/headless/headless_form.h"
#include "ui/messages.h"

#include <gtest/gtest.h>

namespace {

class Wizard : public ::testing::Test {
protected:
    behaviour::HeadlessDriver driver;
    forms::Tlosuj& f = driver.form();
    ui::headless::HeadlessForm& user = driver.headless();

    int drawStep() const { return f.logic().drawStep(); }
    void toDrawPage() {
        user.click("Button2");
        user.click("Button2");
    }
};

TEST_F(Wizard, TheDrawCounterMovesOneStepPerStartAndPerStop) {
    toDrawPage();
    EXPECT_EQ(drawStep(), 0);
    const int afterPress[]{1, 2, 2, 3, 3, 4};
    for (int expected : afterPress) {
        user.click("Button3");
        EXPECT_EQ(drawStep(), expected);
    }
    user.click("Button1");
    EXPECT_EQ(drawStep(), 0) << "Back from a finished draw resets the counter";
}

TEST_F(Wizard, EachLineIsBuiltFromTheEntriesAtTheMomentOfItsOwnStop) {
    toDrawPage();
    user.click("Button3");
    f.Edit3->setText("Later"); // changed after the draw started, before winner 2's stop
    user.click("Button3");
    EXPECT_EQ(f.Label3->caption(), "Jožo     Mesto     1000000");
    f.Edit1->setText("Changed");
    f.SpinEdit2->setText("not a number");
    user.click("Button3");
    user.click("Button3");
    EXPECT_EQ(f.Label3->caption(), "Jožo     Mesto     1000000") << "a revealed line stays";
    EXPECT_EQ(f.Label6->caption(), "Later     Mesto     0");
}

TEST_F(Wizard, NextResetsTheCounterOnEveryPress) {
    user.click("Button2");
    toDrawPage(); // the second press here opens the draw page
    user.click("Button3");
    user.click("Button3");
    ASSERT_EQ(drawStep(), 2);
    f.Button2->setVisible(true); // reachable only from inside: the window hides Next here
    f.Button2->setEnabled(true);
    user.click("Button2");
    EXPECT_EQ(drawStep(), 0);
    EXPECT_EQ(f.menu->activePage().name(), "losuj") << "Next never leaves the draw page";
}

TEST_F(Wizard, AFailedResumeLeavesTheCaptionAndCounterAlone) {
    toDrawPage();
    user.click("Button3");
    user.click("Button3"); // winner 1 revealed, ticker stopped
    user.timer().exhaust();
    user.click("Button3");
    EXPECT_EQ(user.timer().errorsReported(), 1);
    EXPECT_EQ(user.timer().lastError(), ui::noTimerLeftMessage);
    EXPECT_EQ(f.Button3->caption(), "LOSUJ");
    EXPECT_EQ(drawStep(), 2);
    EXPECT_FALSE(f.Timer1->enabled());
}

TEST_F(Wizard, TheMessageBoxBlocksTheWholeForm) {
    user.click("Button2");
    bool checked = false;
    user.setMessageResponder([&](ui::headless::HeadlessForm& form) {
        EXPECT_TRUE(form.messageOpen());
        EXPECT_EQ(form.activeControl(), f.Button3) << "Draw already holds the focus";
        form.type("x");
        form.press(ui::headless::Key::Tab);
        EXPECT_EQ(form.activeControl(), f.Button3);
        form.press(ui::headless::Key::Escape);
        checked = true;
    });
    user.click("Button2");
    EXPECT_TRUE(checked);
    EXPECT_EQ(user.messagesShown(), 1);
}

TEST_F(Wizard, APastedNameKeepsItsFirstLineWithinTheLimit) {
    user.click("Button2");
    user.paste("Mária\tKováčová\r\nsecond line");
    EXPECT_EQ(f.Edit1->text(), "MáriaKováčov"); // the tab is no character of a name
}

} // namespace
