// How a screen reader reads the main window: as a frame named by its title. The window is a
// plain widget that holds the scroll area, not Qt's main window class, whose dock and tool bar
// layout the program never uses and which pages in about 250 KiB of Qt's code at start; a plain
// widget alone would read as a mere client area.
#pragma once

class QWidget;

namespace ui::qt {

// From now on, screen readers read this top-level widget as a frame.
void readAsFrame(QWidget& window);

} // namespace ui::qt
