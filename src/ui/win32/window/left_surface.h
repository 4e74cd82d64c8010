// The drawing surface that a top-level window leaves when it changes size, given back once the
// first frame at the new size is drawn rather than in the middle of drawing it.
//
// Under Wine a window's pixels live in a surface of shared memory that the X server also maps.
// When the window changes size, the old surface goes once nothing draws on it any more, and that
// moment fell inside the frame: the first control to paint at the new size let it go, and the
// process and the X server then unmapped it (8 MB at 1920x1080, 33 MB at 3840x2160) before the
// rest of the frame was drawn and shown. A window of its own device context (CS_OWNDC) keeps its
// surface until that context is next used, so a hidden one holds the old surface through the
// frame, and letting go of it afterwards gives it back after the frame is on its way. On Windows
// the holder costs one hidden window, and letting go is a no-op.
#pragma once

#include "ui/win32/window/own_class_window.h"

#include <windows.h>

namespace ui::win32 {

class LeftSurface : public OwnClassWindow {
public:
    LeftSurface() = default;
    ~LeftSurface() override;

    // Makes the holder, a hidden child of the window (once; at idle, not when the size changes).
    void prepare(HWND window);
    // Just before the window changes size: the holder takes the surface that it draws on now.
    void holdCurrent();
    // Once the first frame at the new size is drawn: the held surface may go.
    void letGo();

private:
    HWND holder_ = nullptr;
};

} // namespace ui::win32
