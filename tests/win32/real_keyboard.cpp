#include "real_keyboard.h"

#include "behaviour/key_hold_command.h"
#include "ui/win32/window/wide_text.h"

#include <gtest/gtest.h>

#include <string>

namespace behaviour {

namespace {
std::vector<std::string> xdotool(const std::vector<std::string>& arguments) {
    std::vector<std::string> command{"/usr/bin/xdotool"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}
} // namespace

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
    // The last key of the hold, or of the typing.
    if (code >= 0 && wParam == PM_REMOVE && message->message == WM_KEYUP &&
        message->wParam == lastKeyOfTheHold)
        holding = false;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void RealKeyboard::hold(Key key, int repeats) {
    run(xdotool(keyhold::arguments(key, repeats, holds_++)));
}

void RealKeyboard::hold(ShowKey key, UINT virtualKey, int repeats) {
    const std::string name = keyhold::keyName(key);
    const auto held = keyhold::holdTime(repeats);
    ++holds_;
    run(xdotool({"keydown", name, "sleep", std::to_string(static_cast<double>(held.count()) / 1000),
                 "keyup", name}),
        virtualKey);
}

void RealKeyboard::run(const std::vector<std::string>& command) {
    run(command, VK_F12);
}

void RealKeyboard::run(const std::vector<std::string>& command, UINT lastKey) {
    lastKeyOfTheHold = lastKey;
    // Quoted as Wine splits a command line into a Unix program's arguments.
    std::wstring line;
    for (const std::string& argument : command) {
        std::wstring quoted = L"\"";
        for (wchar_t c : ui::win32::widen(argument))
            quoted += c == L'"' ? std::wstring(L"\\\"") : std::wstring(1, c);
        line += (line.empty() ? L"" : L" ") + quoted + L"\"";
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    holding = true;
    // Wine starts a Unix program as it would a Windows one, but gives no handle to wait on:
    // its last key tells when it is over.
    ASSERT_TRUE(CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                               &startup, &started))
        << command.front() << " did not start";
    if (started.hProcess != nullptr)
        CloseHandle(started.hProcess);
    if (started.hThread != nullptr)
        CloseHandle(started.hThread);
    finishHold();
}

void RealKeyboard::sendCharacters(const std::vector<std::string>& tokens) {
    std::vector<INPUT> inputs;
    const auto add = [&inputs](WORD key, WORD scan, DWORD flags) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        input.ki.wScan = scan;
        input.ki.dwFlags = flags;
        inputs.push_back(input);
    };
    const auto press = [&add](WORD key) {
        add(key, 0, 0);
        add(key, 0, KEYEVENTF_KEYUP);
    };
    for (const std::string& token : tokens) {
        if (token == "+Tab") {
            press(VK_TAB);
            continue;
        }
        // A letter beyond the BMP goes as its two surrogates, as on-screen keyboards send it.
        for (wchar_t unit : ui::win32::widen(token)) {
            add(0, unit, KEYEVENTF_UNICODE);
            add(0, unit, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP);
        }
    }
    press(VK_F12);
    lastKeyOfTheHold = VK_F12;
    holding = true;
    ASSERT_EQ(SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)),
              inputs.size())
        << "the input was blocked";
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
