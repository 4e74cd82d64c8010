// A presenter's action carried out, once for every front end: the front end only moves its window
// to full screen and back and shows or hides the black screen; the remote's press of Draw and
// whether the audience page shows are read from the form's own controls.
#pragma once

#include "ui/form.h"
#include "ui/presenting.h"

#include <span>

namespace ui {

class PresentingWindow {
public:
    virtual ~PresentingWindow() = default;
    // Covers the monitor that `where` picks; presenting already, nothing changes.
    virtual void startPresenting(ShowOn where) = 0;
    // Back to the window as it was, the screen no longer black.
    virtual void stopPresenting() = 0;
    virtual void showBlack(bool black) = 0;
};

// The page that the layout marks as the audience's shows: the draw, where no field takes text.
bool onAudiencePage(const Form& form, std::span<const LayoutRow> layout);

void carryOut(PresenterAction action, PresentingWindow& window, const Form& form,
              std::span<const LayoutRow> layout);

} // namespace ui
