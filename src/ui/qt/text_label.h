// The label that every text of the layout shows in: a QLabel of plain text that draws glyphs too
// large for Qt's glyph cache from their coverage images (ui/qt/large_glyphs.h) instead of as paths.
#pragma once

#include <QLabel>

namespace ui::qt {

class TextLabel final : public QLabel {
public:
    explicit TextLabel(QWidget* parent) : QLabel(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ui::qt
