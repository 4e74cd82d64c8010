// The application icon: the coin, in every size the program carries.
#pragma once

class QIcon;

namespace ui::qt {

QIcon applicationIcon();

} // namespace ui::qt
