#include "ui/win32/controls/control_host.h"

#include <algorithm>

namespace ui::win32 {

namespace {
// Every host of the process. Kept in the process, as the controls' owners are: a screen reader
// asks for the host of a window at every question, and one form or two make a short list.
std::vector<ControlHost*>& hosts() {
    static std::vector<ControlHost*> list;
    return list;
}
} // namespace

ControlHost::ControlHost() {
    hosts().push_back(this);
}

ControlHost::~ControlHost() {
    std::erase(hosts(), this);
}

ControlHost* ControlHost::ofWindow(HWND window) {
    HWND root = GetAncestor(window, GA_ROOT);
    if (root == nullptr)
        return nullptr;
    const auto found = std::ranges::find_if(
        hosts(), [root](const ControlHost* host) { return host->window() == root; });
    return found != hosts().end() ? *found : nullptr;
}

} // namespace ui::win32
