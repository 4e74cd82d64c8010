// The window's contents: as large as its visible controls reach, so that the window scrolls
// when it is smaller and only gains empty space when it is larger.
#pragma once

#include <QWidget>

namespace ui::qt {

class ClientArea final : public QWidget {
public:
    explicit ClientArea(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitToVisibleChildren();
};

} // namespace ui::qt
