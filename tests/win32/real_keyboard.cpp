#include "real_keyboard.h"

#include "behaviour/key_hold_command.h"

#include <gtest/gtest.h>

#include <string>

namespace behaviour {

RealKeyboard::RealKeyboard(std::function<void()> pump)
    : pump_(std::move(pump)),
      // Every loop of the thread takes its messages through this hook, the message box's too.
      hook_(SetWindowsHookExW(WH_GETMESSAGE, noticeLastKey, nullptr, GetCurrentThreadId())) {}

RealKeyboard::~RealKeyboard() {
    if (hook_ != nullptr)
        UnhookWindowsHookEx(hook_);
    holding = false;
}

LRESULT CALLBACK RealKeyboard::noticeLastKey(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const MSG*>(lParam);
    if (code >= 0 && wParam == PM_REMOVE && message->message == WM_KEYUP &&
        message->wParam == lastKeyOfTheHold)
        holding = false;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void RealKeyboard::hold(Key key, int repeats) {
    run(keyhold::arguments(key, repeats, holds_++), VK_F12); // the last key of such a hold
}

void RealKeyboard::hold(ShowKey key, UINT virtualKey, int repeats) {
    const std::string name = keyhold::keyName(key);
    const auto held = keyhold::holdTime(repeats);
    ++holds_;
    run({"keydown", name, "sleep", std::to_string(static_cast<double>(held.count()) / 1000),
         "keyup", name},
        virtualKey);
}

void RealKeyboard::run(const std::vector<std::string>& arguments, UINT lastKey) {
    lastKeyOfTheHold = lastKey;
    std::wstring command = L"/usr/bin/xdotool";
    for (const std::string& argument : arguments)
        command += L" " + std::wstring(argument.begin(), argument.end());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    holding = true;
    // Wine starts a Unix program as it would a Windows one, but gives no handle to wait on:
    // the hold's last key tells when it is over.
    ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &started))
        << "xdotool did not start";
    if (started.hProcess != nullptr)
        CloseHandle(started.hProcess);
    if (started.hThread != nullptr)
        CloseHandle(started.hThread);
    finishHold();
}

void RealKeyboard::finishHold() {
    // A bound, not a pace: the hold itself takes at most a few seconds.
    const ULONGLONG deadline = GetTickCount64() + 30'000;
    while (holding && GetTickCount64() < deadline) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        pump_();
    }
    EXPECT_FALSE(holding) << "the held key's last event never reached the program";
    holding = false;
}

} // namespace behaviour
