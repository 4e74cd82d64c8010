/*
 * Keeps enabled_ in step with a window timer: the flag is set only once the system has accepted
 * the start. Starting goes through a replaceable function pointer, while stopping calls KillTimer
 * directly.
 */
#include "ui/win32/window/win32_timer.h"

#include "ui/messages.h"

#include <utility>

namespace ui::win32 {

namespace {
StartTimerFunction startTimer = SetTimer;
}

void setStartTimerFunction(StartTimerFunction start) {
    startTimer = start != nullptr ? start : SetTimer;
}

Win32Timer::Win32Timer(const LayoutRow& row, HWND owner, UINT_PTR id,
                       std::function<void(std::string_view)> showError)
    : Timer(row), showError_(std::move(showError)), owner_(owner), id_(id) {
    if (row.enabled)
        (void)setEnabled(true);
}

Win32Timer::~Win32Timer() {
    (void)setEnabled(false);
}

bool Win32Timer::setEnabled(bool enabled) {
    // Asking for the present state counts as success, so the destructor can ask for a stop even
    // when the timer never started.
    if (enabled == enabled_)
        return true;
    if (!enabled) {
        KillTimer(owner_, id_);
        enabled_ = false;
        return true;
    }
    const UINT interval = static_cast<UINT>(layoutRow().interval);
    if (startTimer(owner_, id_, interval, nullptr) == 0) {
        showError_(noTimerLeftMessage);
        return false;
    }
    enabled_ = true;
    return true;
}

void Win32Timer::onTimerMessage() const {
    if (enabled_)
        fireTimer();
}

} // namespace ui::win32
