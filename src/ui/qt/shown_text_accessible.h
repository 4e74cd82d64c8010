// How a screen reader reads a label or static text: by the text as it is drawn. Qt's own
// interface for a label strips "&" marks from its text, which would misname a winner line that
// shows "&" as typed.
#pragma once

class QLabel;

namespace ui::qt {

// From now on, screen readers read this label through its drawn text.
void readAsShown(QLabel& label);

} // namespace ui::qt
