#include "ui/presenting.h"

#include "ui/centring.h"

#include <algorithm>

namespace ui {

Size designExtent(std::span<const LayoutRow> layout) {
    Size extent;
    for (const LayoutRow& row : layout.subspan(1)) {
        if (!row.parent.empty() || row.kind == ControlKind::Timer)
            continue;
        extent.width = std::max(extent.width, row.rect.left + row.rect.width);
        extent.height = std::max(extent.height, row.rect.top + row.rect.height);
    }
    return extent;
}

LayoutScale presentingScale(const LayoutScale& screen, Size extent, Size monitor) {
    LayoutScale scale = screen;
    if (extent.width <= 0 || extent.height <= 0)
        return scale;
    // monitor.width / extent.width < monitor.height / extent.height, without division.
    const bool widthBinds = static_cast<long long>(monitor.width) * extent.height <
                            static_cast<long long>(monitor.height) * extent.width;
    scale.zoom =
        widthBinds ? Ratio{monitor.width, extent.width} : Ratio{monitor.height, extent.height};
    return scale;
}

Rect centredContents(const LayoutScale& presenting, Size extent, Size monitor) {
    return centredOn({0, 0, monitor.width, monitor.height}, presenting.length(extent.width),
                     presenting.length(extent.height));
}

std::size_t monitorHoldingMost(const Rect& window, std::span<const Rect> monitors) {
    std::size_t best = 0;
    long long bestArea = 0;
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        const Rect& m = monitors[i];
        const int width =
            std::min(window.left + window.width, m.left + m.width) - std::max(window.left, m.left);
        const int height =
            std::min(window.top + window.height, m.top + m.height) - std::max(window.top, m.top);
        const long long area = width > 0 && height > 0 ? static_cast<long long>(width) * height : 0;
        if (area > bestArea) {
            best = i;
            bestArea = area;
        }
    }
    return best;
}

PresenterAction presenterAction(PresenterKey key, const PresenterState& state) {
    if (state.presenting && state.blackScreen)
        return PresenterAction::ShowAgain;
    switch (key) {
    case PresenterKey::F5:
        return PresenterAction::StartPresenting;
    case PresenterKey::F11:
        return state.presenting ? PresenterAction::StopPresenting
                                : PresenterAction::StartPresenting;
    case PresenterKey::Escape:
        return state.presenting ? PresenterAction::StopPresenting : PresenterAction::PassOn;
    default:
        break;
    }
    // The remote's keys belong to the audience page alone: elsewhere letters and arrows are typed
    // into names and amounts.
    if (!state.onAudiencePage)
        return PresenterAction::PassOn;
    switch (key) {
    case PresenterKey::PageDown:
    case PresenterKey::Right:
        return PresenterAction::PressDraw;
    case PresenterKey::PageUp:
    case PresenterKey::Left:
    case PresenterKey::Up:
    case PresenterKey::Down:
        // The show never goes back in front of the audience.
        return PresenterAction::Swallow;
    case PresenterKey::Black:
        return state.presenting ? PresenterAction::BlackScreen : PresenterAction::PassOn;
    default:
        return PresenterAction::PassOn;
    }
}

PresenterAction presenterClick(const PresenterState& state) {
    return state.presenting && state.blackScreen ? PresenterAction::ShowAgain
                                                 : PresenterAction::PassOn;
}

} // namespace ui
