// The program file started as a user starts it, and read from this separate process as a screen
// reader reads it: oleacc asks the program's window for its client object, and the object and
// everything read through it cross the process boundary. ctest names the file in
// KALMISENO_PROGRAM.
#include "accessible_tree.h"

#include "forms/f_kalmiseno_layout.h"
#include "ui/accessible_names.h"
#include "ui/win32/wide_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {
using behaviour::AccessibleNode;
using ui::ControlKind;
using ui::LayoutRow;

// A generous bound for a start under Wine, which only a hung program reaches.
constexpr ULONGLONG startDeadlineMs = 30000;

struct WindowSearch {
    DWORD process = 0;
    HWND found = nullptr;
};

BOOL CALLBACK matchForm(HWND window, LPARAM search) {
    auto& wanted = *reinterpret_cast<WindowSearch*>(search);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t className[32]{};
    GetClassNameW(window, className, 32);
    if (process != wanted.process || lstrcmpW(className, L"KalmisenoForm") != 0 ||
        !IsWindowVisible(window))
        return TRUE;
    wanted.found = window;
    return FALSE;
}

// The started program, ended however the test ends.
class RunningProgram {
public:
    explicit RunningProgram(const std::wstring& path) {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        std::wstring commandLine = L"\"" + path + L"\"";
        started_ = CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                                  nullptr, nullptr, &startup, &process_) != FALSE;
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;
    ~RunningProgram() {
        if (!started_)
            return;
        TerminateProcess(process_.hProcess, 0);
        WaitForSingleObject(process_.hProcess, INFINITE);
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }

    bool started() const { return started_; }

    // The program's form once it shows, or nullptr if the program ends or the deadline passes
    // first. Polled: no message tells another process that a window has appeared.
    HWND waitForWindow() const {
        const ULONGLONG deadline = GetTickCount64() + startDeadlineMs;
        WaitForInputIdle(process_.hProcess, static_cast<DWORD>(startDeadlineMs));
        WindowSearch search{process_.dwProcessId};
        for (;;) {
            EnumWindows(matchForm, reinterpret_cast<LPARAM>(&search));
            if (search.found != nullptr || GetTickCount64() >= deadline)
                return search.found;
            // Waits on the process, so a program that ends is noticed at once.
            if (WaitForSingleObject(process_.hProcess, 20) == WAIT_OBJECT_0)
                return nullptr;
        }
    }

private:
    bool started_ = false;
    PROCESS_INFORMATION process_{};
};

std::vector<const LayoutRow*> rowsIn(std::string_view parent) {
    std::vector<const LayoutRow*> rows;
    for (const LayoutRow& row : forms::losujLayout().subspan(1)) {
        if (row.parent == parent && row.kind != ControlKind::Timer)
            rows.push_back(&row);
    }
    return rows;
}

std::string nameShown(const LayoutRow& row) {
    return ui::accessibleName(row, ui::shownCaption(row.text, row.showAccelChar));
}

TEST(ProgramFromOutside, AScreenReaderReadsTheIntroAndTheButtons) {
    const char* path = std::getenv("KALMISENO_PROGRAM");
    ASSERT_NE(path, nullptr) << "KALMISENO_PROGRAM names the program";
    RunningProgram program(ui::win32::widen(path));
    ASSERT_TRUE(program.started()) << "cannot start " << path << ", error " << GetLastError();
    HWND window = program.waitForWindow();
    ASSERT_NE(window, nullptr) << "the program showed no window";

    const AccessibleNode form = behaviour::readAccessibleTree(window);
    ASSERT_EQ(form.role, ROLE_SYSTEM_CLIENT) << "no client object came across the processes";
    EXPECT_EQ(form.name, forms::losujLayout().front().text);

    // The form's own children: the page area, then the two buttons with their shortcuts.
    const std::vector<const LayoutRow*> formRows = rowsIn("");
    ASSERT_EQ(form.children.size(), formRows.size()) << behaviour::describeTree(form);
    for (std::size_t i = 0; i < formRows.size(); ++i) {
        const LayoutRow& row = *formRows[i];
        if (row.kind != ControlKind::Button)
            continue;
        EXPECT_EQ(form.children[i].role, ROLE_SYSTEM_PUSHBUTTON) << row.name;
        EXPECT_EQ(form.children[i].name, nameShown(row)) << row.name;
        EXPECT_EQ(form.children[i].shortcut, ui::accessibleShortcut(row.text)) << row.name;
    }
    EXPECT_EQ(form.children.at(2).name, "Ďalej >>");
    EXPECT_EQ(form.children.at(2).shortcut, "Alt+A");
    EXPECT_EQ(form.children.at(1).shortcut, "Alt+N");

    // The intro's texts, painted by their page, read as the static texts a person sees.
    ASSERT_FALSE(form.children.front().children.empty());
    const AccessibleNode& intro = form.children.front().children.front();
    EXPECT_FALSE(intro.invisible());
    const std::vector<const LayoutRow*> introRows = rowsIn("Uvod");
    ASSERT_EQ(intro.children.size(), introRows.size()) << behaviour::describeTree(form);
    for (std::size_t i = 0; i < introRows.size(); ++i) {
        const LayoutRow& row = *introRows[i];
        EXPECT_EQ(intro.children[i].role, ROLE_SYSTEM_STATICTEXT) << row.name;
        EXPECT_EQ(intro.children[i].name, nameShown(row)) << row.name;
        EXPECT_FALSE(intro.children[i].name.empty()) << row.name;
        EXPECT_FALSE(intro.children[i].invisible()) << row.name;
    }
}

} // namespace
