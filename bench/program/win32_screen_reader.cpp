// A screen reader's share of racing, for the benchmark: starts the program given on its command
// line and listens to it as Narrator or NVDA do, from another process: every WinEvent the
// program raises is heard out of context and answered by reading the object's name through
// oleacc. The program's output passes through; the events heard go to standard error.
//   win32_screen_reader.exe PROGRAM.exe [ARGUMENTS...]
#include <oleacc.h>
#include <windows.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

DWORD listenedProcess = 0;
std::map<DWORD, int> heard; // events heard, by event number

void CALLBACK hear(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
    ++heard[event];
    IAccessible* accessible = nullptr;
    VARIANT self{};
    if (AccessibleObjectFromEvent(window, static_cast<DWORD>(object), static_cast<DWORD>(child),
                                  &accessible, &self) != S_OK)
        return;
    BSTR name = nullptr;
    if (accessible->get_accName(self, &name) == S_OK)
        SysFreeString(name);
    VariantClear(&self);
    accessible->Release();
}

// The command line after this program's own name, as the child's command line.
std::wstring childCommandLine() {
    const wchar_t* line = GetCommandLineW();
    bool quoted = false;
    for (; *line != L'\0'; ++line) {
        if (*line == L'"')
            quoted = !quoted;
        else if (*line == L' ' && !quoted)
            break;
    }
    while (*line == L' ')
        ++line;
    return line;
}

} // namespace

int main() {
    std::wstring command = childCommandLine();
    if (command.empty()) {
        std::fprintf(stderr, "usage: win32_screen_reader PROGRAM.exe [ARGUMENTS...]\n");
        return 2;
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION child{};
    // Started suspended, so that the listener is in place before the program's first event.
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, CREATE_SUSPENDED, nullptr,
                        nullptr, &startup, &child)) {
        std::fprintf(stderr, "cannot start the program (error %lu)\n", GetLastError());
        return 1;
    }
    listenedProcess = child.dwProcessId;
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, hear, listenedProcess, 0,
                                         WINEVENT_OUTOFCONTEXT);
    ResumeThread(child.hThread);
    // Events arrive as messages: pump them until the program ends.
    for (;;) {
        const DWORD woke =
            MsgWaitForMultipleObjects(1, &child.hProcess, FALSE, INFINITE, QS_ALLINPUT);
        if (woke == WAIT_OBJECT_0)
            break;
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    DWORD status = 1;
    GetExitCodeProcess(child.hProcess, &status);
    if (hook != nullptr)
        UnhookWinEvent(hook);
    for (const auto& [event, count] : heard)
        std::fprintf(stderr, "screen reader heard %d x event 0x%04lx\n", count, event);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    CoUninitialize();
    return static_cast<int>(status);
}
