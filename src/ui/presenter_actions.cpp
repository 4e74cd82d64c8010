/*
 * Links the presenter's rules to the live form: layout rows say which page and button are meant,
 * and the form supplies the controls of those names. Both functions skip the first row, the form's
 * own, so the layout must not be empty.
 */
#include "ui/presenter_actions.h"

namespace ui {

bool onAudiencePage(const Form& form, std::span<const LayoutRow> layout) {
    if (!form.visible())
        return false;
    for (const LayoutRow& row : layout.subspan(1)) {
        if (row.audiencePage) {
            const auto& pages = form.get<PageControl>(row.parent);
            // A marked page counts only while its page control is visible and has it as the active
            // page.
            if (pages.visible() && pages.activePage().name() == row.name)
                return true;
        }
    }
    return false;
}

void carryOut(PresenterAction action, PresentingWindow& window, const Form& form,
              std::span<const LayoutRow> layout) {
    switch (action) {
    case PresenterAction::StartPresenting:
        window.startPresenting(ShowOn::Projector);
        break;
    case PresenterAction::StartPresentingHere:
        window.startPresenting(ShowOn::WindowsMonitor);
        break;
    case PresenterAction::StopPresenting:
        window.stopPresenting();
        break;
    case PresenterAction::PressDraw:
        for (const LayoutRow& row : layout.subspan(1)) {
            if (row.remoteNext)
                form.get<Button>(row.name).pressAsClicked();
        }
        break;
    case PresenterAction::BlackScreen:
        window.showBlack(true);
        break;
    case PresenterAction::ShowAgain:
        window.showBlack(false);
        break;
    // Neither needs anything done here; whether the key still reaches the window is for the caller
    // to settle.
    case PresenterAction::PassOn:
    case PresenterAction::Swallow:
        break;
    }
}

} // namespace ui
