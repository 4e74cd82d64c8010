// A one-line edit box whose pastes, by key, menu or middle button, keep only the first line of the
// text without control characters, and only the characters the box takes; the length limit then
// takes what fits.
#pragma once

#include <QLineEdit>

namespace ui::qt {

class LineEdit final : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    using CharacterFilter = bool (*)(char32_t);
    // The characters a paste keeps besides the line rule; all by default.
    void setCharacterFilter(CharacterFilter filter) { filter_ = filter; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void pasteFrom(int clipboardMode);

    CharacterFilter filter_ = nullptr;
};

} // namespace ui::qt
