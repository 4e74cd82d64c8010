/*
 * Runs a program as a separate process and handles it as a user would, finding its windows,
 * sending mouse and key input and reading texts. The constructor starts it and the destructor ends
 * it if it still runs. The polling waits look first, then sleep on the process handle, so they
 * return soon after a success or an exit. Input goes through the system's queue to whatever is
 * under the pointer or has the focus, so wait for the window before clicking or typing.
 */
#include "program_from_outside.h"

#include "ui/win32/window/wide_text.h"

#include <array>
#include <vector>

namespace behaviour {

namespace {

// Only a hung program reaches it: a 32-bit program under emulation shows its window within a
// minute, and each step after that within seconds.
constexpr ULONGLONG deadlineMs = 180000;
// How often a wait looks again; it waits on the process meanwhile, so an end is seen at once.
constexpr DWORD pollMs = 20;

// Carries the wanted process and class into the EnumWindows callback and the match back out; found
// stays null until there is one.
struct WindowSearch {
    DWORD process = 0;
    const wchar_t* className = nullptr;
    HWND found = nullptr;
};

// Returning TRUE goes on to the next window and FALSE stops. The process is compared as well as
// the class, so another running copy of the program is not picked up.
BOOL CALLBACK matchWindow(HWND window, LPARAM search) {
    auto& wanted = *reinterpret_cast<WindowSearch*>(search);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t className[32]{};
    GetClassNameW(window, className, 32);
    if (process != wanted.process || lstrcmpW(className, wanted.className) != 0 ||
        !IsWindowVisible(window))
        return TRUE;
    wanted.found = window;
    return FALSE;
}

INPUT mouseInput(DWORD flags, LONG x = 0, LONG y = 0) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = x;
    input.mi.dy = y;
    input.mi.dwFlags = flags;
    return input;
}

INPUT keyInput(WORD virtualKey, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    // The scan code goes along with the virtual key, as it does from a real keyboard.
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

BOOL CALLBACK collectStaticText(HWND child, LPARAM texts) {
    wchar_t className[16]{};
    GetClassNameW(child, className, 16);
    if (lstrcmpiW(className, L"Static") == 0 && IsWindowVisible(child)) {
        std::string text = windowText(child);
        if (!text.empty())
            reinterpret_cast<std::vector<std::string>*>(texts)->push_back(std::move(text));
    }
    return TRUE;
}

} // namespace

ProgramFromOutside::ProgramFromOutside(const std::wstring& path) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // The quotes keep a path with spaces in one argument. CreateProcessW may write into the
    // command line, so it gets a string of its own.
    std::wstring commandLine = L"\"" + path + L"\"";
    started_ = CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                              nullptr, &startup, &process_) != FALSE;
}

ProgramFromOutside::~ProgramFromOutside() {
    if (!started_)
        return;
    // The object is served by the other process, so it is let go before that process is ended.
    if (form_ != nullptr)
        form_->Release();
    // A timeout of 0 only asks whether the process has already ended.
    if (WaitForSingleObject(process_.hProcess, 0) != WAIT_OBJECT_0) {
        TerminateProcess(process_.hProcess, 1);
        // TerminateProcess returns before the process is gone; this wait makes sure of it.
        WaitForSingleObject(process_.hProcess, INFINITE);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

bool ProgramFromOutside::runsAs32BitOn64Bit() const {
    BOOL wow64 = FALSE;
    // False also when the call itself fails.
    return IsWow64Process(process_.hProcess, &wow64) != FALSE && wow64 != FALSE;
}

HWND ProgramFromOutside::waitForForm() {
    // This wait has a limit of its own and the deadline below starts after it, so a hung program
    // can take twice 180 seconds.
    WaitForInputIdle(process_.hProcess, static_cast<DWORD>(deadlineMs));
    const ULONGLONG deadline = GetTickCount64() + deadlineMs;
    WindowSearch search{process_.dwProcessId, L"KalmisenoForm"};
    for (;;) {
        EnumWindows(matchWindow, reinterpret_cast<LPARAM>(&search));
        // The deadline is tested after the search, so a window found by the last look still
        // counts.
        if (search.found != nullptr || GetTickCount64() >= deadline)
            break;
        // Serves as the pause between looks: it times out after pollMs, or returns at once when
        // the process ends, after which no window can appear.
        if (WaitForSingleObject(process_.hProcess, pollMs) == WAIT_OBJECT_0)
            return nullptr;
    }
    // The client object is fetched once and kept in form_. If that yields nothing, form_ stays
    // null and a later call tries again.
    if (search.found != nullptr && form_ == nullptr) {
        joinComApartment();
        AccessibleObjectFromWindow(search.found, static_cast<DWORD>(OBJID_CLIENT),
                                   __uuidof(IAccessible), reinterpret_cast<void**>(&form_));
    }
    return search.found;
}

HWND ProgramFromOutside::waitForMessageBox() const {
    const ULONGLONG deadline = GetTickCount64() + deadlineMs;
    WindowSearch search{process_.dwProcessId, L"#32770"}; // the system's dialog class
    for (;;) {
        EnumWindows(matchWindow, reinterpret_cast<LPARAM>(&search));
        if (search.found != nullptr || GetTickCount64() >= deadline)
            return search.found;
        if (WaitForSingleObject(process_.hProcess, pollMs) == WAIT_OBJECT_0)
            return nullptr;
    }
}

bool ProgramFromOutside::waitForIdle() const {
    // 0 means idle was reached; a timeout and a failure both give false.
    return WaitForInputIdle(process_.hProcess, static_cast<DWORD>(deadlineMs)) == 0;
}

// The condition is tested before any pause and then about every 20 ms, so it should be cheap and
// bear repeating. It is not tested again once the process is seen to have ended.
bool ProgramFromOutside::waitUntil(const std::function<bool()>& holds) const {
    const ULONGLONG deadline = GetTickCount64() + deadlineMs;
    for (;;) {
        if (holds())
            return true;
        if (GetTickCount64() >= deadline ||
            WaitForSingleObject(process_.hProcess, pollMs) == WAIT_OBJECT_0)
            return false;
    }
}

std::optional<DWORD> ProgramFromOutside::waitForExit() const {
    // An empty result means no exit was seen in time, which keeps it apart from an exit code of 0.
    if (WaitForSingleObject(process_.hProcess, static_cast<DWORD>(deadlineMs)) != WAIT_OBJECT_0)
        return std::nullopt;
    DWORD code = 0;
    GetExitCodeProcess(process_.hProcess, &code);
    return code;
}

void ProgramFromOutside::clickAt(POINT point) {
    // Absolute positions run from 0 to 65535 across the primary screen.
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    // Dividing by width - 1 maps the last pixel to the end of the scale: on a screen 1920 wide, x
    // = 1919 gives 65535. The move, press and release go in one SendInput call, so no other input
    // gets between them.
    std::array<INPUT, 3> inputs{mouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE,
                                           MulDiv(point.x, 65535, width - 1),
                                           MulDiv(point.y, 65535, height - 1)),
                                mouseInput(MOUSEEVENTF_LEFTDOWN), mouseInput(MOUSEEVENTF_LEFTUP)};
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void ProgramFromOutside::clickIn(const RECT& place) {
    clickAt(POINT{(place.left + place.right) / 2, (place.top + place.bottom) / 2});
}

// With Alt the order is Alt down, key down, key up, Alt up, so the key falls while Alt is held and
// nothing stays pressed afterwards.
void ProgramFromOutside::press(WORD virtualKey, bool withAlt) {
    std::vector<INPUT> inputs;
    if (withAlt)
        inputs.push_back(keyInput(VK_MENU, false));
    inputs.push_back(keyInput(virtualKey, false));
    inputs.push_back(keyInput(virtualKey, true));
    if (withAlt)
        inputs.push_back(keyInput(VK_MENU, true));
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

std::vector<std::string> staticTexts(HWND window) {
    std::vector<std::string> texts;
    // EnumChildWindows goes down to children of children as well, so texts inside nested windows
    // are included.
    EnumChildWindows(window, collectStaticText, reinterpret_cast<LPARAM>(&texts));
    return texts;
}

HWND controlAt(POINT point) {
    HWND found = WindowFromPoint(point);
    // Over a bare part of a top-level window that has no owner, the window itself is found; having
    // no parent, it gives null.
    return found != nullptr && GetParent(found) != nullptr ? found : nullptr;
}

struct ChildSearch {
    const wchar_t* className = nullptr;
    HWND found = nullptr;
};

// Class names are compared without regard to case, as the system treats them. The first visible
// match ends the search.
BOOL CALLBACK matchShownChild(HWND child, LPARAM search) {
    auto& wanted = *reinterpret_cast<ChildSearch*>(search);
    wchar_t className[32]{};
    GetClassNameW(child, className, 32);
    if (lstrcmpiW(className, wanted.className) != 0 || !IsWindowVisible(child))
        return TRUE;
    wanted.found = child;
    return FALSE;
}

HWND shownChildOfClass(HWND window, const wchar_t* className) {
    ChildSearch search{className};
    EnumChildWindows(window, matchShownChild, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::string windowText(HWND window) {
    // One character more than the length leaves room for the terminator that GetWindowTextW
    // writes.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    // The count returned leaves out the terminator, so this trims it along with unused space; the
    // length asked for beforehand may be larger than the text.
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return ui::win32::narrow(text);
}

} // namespace behaviour
