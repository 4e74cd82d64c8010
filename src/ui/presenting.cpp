#include "ui/presenting.h"

#include "ui/centring.h"

#include <algorithm>

namespace ui {

Rect designBox(std::span<const LayoutRow> layout, const IsShown& shown) {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool any = false;
    for (const LayoutRow& row : layout.subspan(1)) {
        if (!row.parent.empty() || row.kind == ControlKind::Timer || (shown && !shown(row.name)))
            continue;
        left = any ? std::min(left, row.rect.left) : row.rect.left;
        top = any ? std::min(top, row.rect.top) : row.rect.top;
        right = std::max(right, row.rect.left + row.rect.width);
        bottom = std::max(bottom, row.rect.top + row.rect.height);
        any = true;
    }
    return {left, top, right - left, bottom - top};
}

Rect safeArea(Size monitor) {
    // Rounded up: a pixel that lies partly in the unsafe edge is left clear.
    const auto edge = [](int length) { return (length * unsafeEdgePerMille + 999) / 1000; };
    const int x = edge(monitor.width);
    const int y = edge(monitor.height);
    return {x, y, monitor.width - 2 * x, monitor.height - 2 * y};
}

namespace {
// The box's width and height as the scale places its edges: each edge is rounded on its own.
Size scaledSize(const LayoutScale& scale, const Rect& box) {
    return {scale.length(box.left + box.width) - scale.length(box.left),
            scale.length(box.top + box.height) - scale.length(box.top)};
}
} // namespace

LayoutScale presentingScale(const LayoutScale& screen, const Rect& box, Size monitor) {
    LayoutScale scale = screen;
    const Rect safe = safeArea(monitor);
    if (box.width <= 0 || box.height <= 0 || safe.width <= 0 || safe.height <= 0)
        return scale;
    // safe.width / box.width < safe.height / box.height, without division.
    const bool widthBinds = static_cast<long long>(safe.width) * box.height <
                            static_cast<long long>(safe.height) * box.width;
    Ratio zoom = widthBinds ? Ratio{safe.width, box.width} : Ratio{safe.height, box.height};
    // Each edge rounds on its own, so the box may come out a pixel larger than the safe area:
    // the next smaller factor then, which is still the largest that fits.
    for (;;) {
        scale.zoom = zoom;
        const Size size = scaledSize(scale, box);
        if ((size.width <= safe.width && size.height <= safe.height) || zoom.numerator <= 1)
            return scale;
        --zoom.numerator;
    }
}

Rect presentedContents(const LayoutScale& presenting, const Rect& shownBox, Size monitor) {
    const Size shown = scaledSize(presenting, shownBox);
    const Rect centred =
        centredOn({0, 0, monitor.width, monitor.height}, shown.width, shown.height);
    const int left = centred.left - presenting.length(shownBox.left);
    const int top = centred.top - presenting.length(shownBox.top);
    return {left, top, presenting.length(shownBox.left + shownBox.width),
            presenting.length(shownBox.top + shownBox.height)};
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

std::size_t presentingMonitor(ShowOn where, const Rect& window, std::span<const Rect> monitors,
                              std::size_t primary) {
    if (where == ShowOn::Projector && monitors.size() > 1)
        return primary == 0 ? 1 : 0;
    return monitorHoldingMost(window, monitors);
}

PresenterAction presenterAction(PresenterKey key, const PresenterState& state) {
    if (state.presenting && state.blackScreen)
        return PresenterAction::ShowAgain;
    switch (key) {
    case PresenterKey::F5:
        return PresenterAction::StartPresenting;
    case PresenterKey::F11:
        return state.presenting ? PresenterAction::StopPresenting
                                : PresenterAction::StartPresentingHere;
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
