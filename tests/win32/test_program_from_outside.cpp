// The program file started as a user starts it, and used from this separate process as a person
// and a screen reader use it: oleacc asks the program's window for its client object, and the
// object and everything read through it cross the process boundary; clicks and keys are real
// input. ctest names the file in KALMISENO_PROGRAM: this build's program, or on a host that runs
// no 32-bit code, the 32-bit program run under emulation (run_32bit_program_emulated.sh).
#include "behaviour/expected_texts.h"
#include "program_from_outside.h"

#include "forms/f_kalmiseno_layout.h"
#include "ui/accessible_names.h"
#include "ui/win32/wide_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace {
using behaviour::AccessibleNode;
using behaviour::ProgramFromOutside;
using ui::ControlKind;
using ui::LayoutRow;

std::wstring programPath() {
    const char* path = std::getenv("KALMISENO_PROGRAM");
    return path != nullptr ? ui::win32::widen(path) : std::wstring();
}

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

// The form's children are the page area, Back and Next; the page area's are the three pages.
constexpr std::size_t pageArea = 0;
constexpr std::size_t nextButton = 2;
enum Page : std::size_t { intro, winners, draw };

// The page as read, or nullptr while the tree does not hold it yet.
const AccessibleNode* page(const AccessibleNode& form, Page which) {
    if (form.children.size() <= pageArea || form.children[pageArea].children.size() <= which)
        return nullptr;
    return &form.children[pageArea].children[which];
}

bool pageShown(const AccessibleNode& form, Page which) {
    const AccessibleNode* found = page(form, which);
    return found != nullptr && !found->invisible() && !found->children.empty();
}

// A control of the draw page as read, by its name in the layout; an empty node if not read.
AccessibleNode onDrawPage(const AccessibleNode& form, std::string_view control) {
    const std::vector<const LayoutRow*> rows = rowsIn("losuj");
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [&](const LayoutRow* each) { return each->name == control; });
    const AccessibleNode* drawPage = page(form, draw);
    const auto index = static_cast<std::size_t>(row - rows.begin());
    if (drawPage == nullptr || row == rows.end() || drawPage->children.size() <= index)
        return {};
    return drawPage->children[index];
}

// What the audience sees of the draw: Draw's caption, and the three winner lines.
struct DrawSeen {
    std::string caption;
    std::array<std::string, 3> lines;
    bool operator==(const DrawSeen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const DrawSeen& seen) {
    return out << '"' << seen.caption << "\" with \"" << seen.lines[0] << "\", \"" << seen.lines[1]
               << "\", \"" << seen.lines[2] << '"';
}

DrawSeen drawSeen(const AccessibleNode& form) {
    return {onDrawPage(form, "Button3").name,
            {onDrawPage(form, "Label3").name, onDrawPage(form, "Label6").name,
             onDrawPage(form, "Label8").name}};
}

// What a screen reader reads of the form as it starts: the intro's texts and the two buttons.
void expectTheIntroAndTheButtons(const AccessibleNode& form) {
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
    EXPECT_EQ(form.children.at(nextButton).name, "Ďalej >>");
    EXPECT_EQ(form.children.at(nextButton).shortcut, "Alt+A");
    EXPECT_EQ(form.children.at(1).shortcut, "Alt+N");

    // The intro's texts, painted by their page, read as the static texts a person sees.
    ASSERT_TRUE(pageShown(form, intro)) << behaviour::describeTree(form);
    const AccessibleNode& introPage = *page(form, intro);
    const std::vector<const LayoutRow*> introRows = rowsIn("Uvod");
    ASSERT_EQ(introPage.children.size(), introRows.size()) << behaviour::describeTree(form);
    for (std::size_t i = 0; i < introRows.size(); ++i) {
        const LayoutRow& row = *introRows[i];
        EXPECT_EQ(introPage.children[i].role, ROLE_SYSTEM_STATICTEXT) << row.name;
        EXPECT_EQ(introPage.children[i].name, nameShown(row)) << row.name;
        EXPECT_FALSE(introPage.children[i].name.empty()) << row.name;
        EXPECT_FALSE(introPage.children[i].invisible()) << row.name;
    }
}

TEST(ProgramFromOutside, AScreenReaderReadsTheIntroAndTheButtons) {
    const std::wstring path = programPath();
    ASSERT_FALSE(path.empty()) << "KALMISENO_PROGRAM names the program";
    ProgramFromOutside program(path);
    ASSERT_TRUE(program.started()) << "cannot start the program, error " << GetLastError();
    HWND window = program.waitForForm();
    ASSERT_NE(window, nullptr) << "the program showed no window";
    expectTheIntroAndTheButtons(behaviour::readAccessibleTree(window));
}

// The whole show with the winners the program starts with, by mouse and keyboard from outside:
// the intro read, Next twice, the message for the audience closed with Enter, six presses of
// Draw, then Alt+F4. One start of the program for everything: under emulation (the 32-bit
// program's smoke suite runs only this test) a start takes a while.
TEST(ProgramFromOutside, TheWholeShowRunsAndTheWindowCloses) {
    const std::wstring path = programPath();
    ASSERT_FALSE(path.empty()) << "KALMISENO_PROGRAM names the program";
    ProgramFromOutside program(path);
    ASSERT_TRUE(program.started()) << "cannot start the program, error " << GetLastError();
    HWND window = program.waitForForm();
    ASSERT_NE(window, nullptr) << "the program showed no window";
#ifdef _WIN64
    DWORD binaryType = 0;
    if (GetBinaryTypeW(path.c_str(), &binaryType) && binaryType == SCS_32BIT_BINARY) {
        EXPECT_TRUE(program.runsAs32BitOn64Bit()) << "the 32-bit program runs as one";
    }
#endif

    AccessibleNode form = behaviour::readAccessibleTree(window);
    expectTheIntroAndTheButtons(form);
    ASSERT_GT(form.children.size(), nextButton) << behaviour::describeTree(form);
    // The winners page is the one with fields.
    ProgramFromOutside::clickIn(form.children[nextButton].place);
    ASSERT_TRUE(program.waitUntil([window] {
        return behaviour::shownChildOfClass(window, L"Edit") != nullptr;
    })) << "Next showed no fields";
    form = program.waitForTree(window,
                               [](const AccessibleNode& read) { return pageShown(read, winners); });
    ASSERT_TRUE(pageShown(form, winners)) << behaviour::describeTree(form);

    ProgramFromOutside::clickIn(form.children[nextButton].place);
    HWND box = program.waitForMessageBox();
    ASSERT_NE(box, nullptr) << "Next on the winners page showed no message";
    EXPECT_EQ(behaviour::windowText(box), "Kalmiseno");
    const std::vector<std::string> texts = behaviour::staticTexts(box);
    EXPECT_NE(std::find(texts.begin(), texts.end(), behaviour::audienceMessage), texts.end());
    ProgramFromOutside::press(VK_RETURN);
    ASSERT_TRUE(program.waitUntil([box, window] {
        return IsWindow(box) == FALSE && behaviour::shownChildOfClass(window, L"Edit") == nullptr;
    })) << "Enter did not close the message";
    form = program.waitForTree(window, [](const AccessibleNode& read) {
        return pageShown(read, draw) && !onDrawPage(read, "Button3").name.empty();
    });
    ASSERT_TRUE(pageShown(form, draw)) << behaviour::describeTree(form);
    EXPECT_EQ(drawSeen(form), (DrawSeen{"LOSUJ !!!", {"", "", ""}}));
    const RECT drawPlace = onDrawPage(form, "Button3").place;
    HWND drawButton = behaviour::controlAt(
        POINT{(drawPlace.left + drawPlace.right) / 2, (drawPlace.top + drawPlace.bottom) / 2});
    ASSERT_NE(drawButton, nullptr) << "Draw is no window of its own";

    using behaviour::firstWinnerLine, behaviour::secondWinnerLine, behaviour::thirdWinnerLine;
    const std::array<std::pair<const char*, DrawSeen>, 6> presses{{
        {"start", {"STOP", {"", "", ""}}},
        {"stop 1", {"LOSUJ", {firstWinnerLine, "", ""}}},
        {"start 2", {"STOP", {firstWinnerLine, "", ""}}},
        {"stop 2", {"LOSUJ", {firstWinnerLine, secondWinnerLine, ""}}},
        {"start 3", {"STOP", {firstWinnerLine, secondWinnerLine, ""}}},
        {"stop 3", {"LOSUJ", {firstWinnerLine, secondWinnerLine, thirdWinnerLine}}},
    }};
    // Each press is seen first in Draw's caption, which the system keeps. The winner lines are
    // painted texts that only the accessible tree carries; they change only when a race stops,
    // so the tree is read then, while the program is idle. (Under emulation, reading it while
    // the number races every 10 ms has crashed Wine's 32-bit process inside qemu.)
    for (const auto& [name, want] : presses) {
        ProgramFromOutside::clickIn(drawPlace);
        ASSERT_TRUE(program.waitUntil([&want, drawButton] {
            return behaviour::windowText(drawButton) == want.caption;
        })) << name
            << ": Draw reads \"" << behaviour::windowText(drawButton) << '"';
        if (want.caption == "STOP")
            continue;
        form = program.waitForTree(
            window, [&want](const AccessibleNode& read) { return drawSeen(read) == want; });
        ASSERT_EQ(drawSeen(form), want) << name << '\n' << behaviour::describeTree(form);
    }
    EXPECT_NE(onDrawPage(form, "Button3").state & STATE_SYSTEM_UNAVAILABLE, 0)
        << "Draw is disabled once the draw is finished";
    const AccessibleNode congratulation = onDrawPage(form, "Label9");
    EXPECT_FALSE(congratulation.invisible() || congratulation.name.empty())
        << behaviour::describeTree(form);

    ProgramFromOutside::press(VK_F4, true);
    EXPECT_EQ(program.waitForExit(), std::optional<DWORD>(0)) << "Alt+F4 ends the program";
}

} // namespace
