// The program file started as a user starts it, and used from this separate process as a person
// and a screen reader use it: oleacc asks the program's window for its client object, and the
// object and everything read through it cross the process boundary; clicks and keys are real
// input. ctest names the file in KALMISENO_PROGRAM: this build's program, or on a host that runs
// no 32-bit code, the 32-bit program run under emulation (run_32bit_program_emulated.sh).
#include "behaviour/expected_texts.h"
#include "program_from_outside.h"

#include "forms/f_kalmiseno_layout.h"
#include "ui/accessible_names.h"
#include "ui/win32/window/wide_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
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

// The program as a user starts it, its form shown: each test's own start.
class ProgramShown : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(programPath().empty()) << "KALMISENO_PROGRAM names the program";
        ASSERT_TRUE(program.started()) << "cannot start the program, error " << GetLastError();
        window = program.waitForForm();
        ASSERT_NE(window, nullptr) << "the program showed no window";
    }
    ProgramFromOutside program{programPath()};
    HWND window = nullptr;
};

TEST_F(ProgramShown, AScreenReaderReadsTheIntroAndTheButtons) {
    expectTheIntroAndTheButtons(behaviour::readAccessibleTree(window));
}

// What a screen reader says of a child: the object's name and role for it.
struct Said {
    std::string name;
    long role = 0;
};

Said sayChild(IAccessible& object, const VARIANT& child) {
    Said said;
    BSTR name = nullptr;
    if (object.get_accName(child, &name) == S_OK && name != nullptr) {
        said.name = ui::win32::narrow(name);
        SysFreeString(name);
    }
    VARIANT role{};
    if (SUCCEEDED(object.get_accRole(child, &role)) && role.vt == VT_I4)
        said.role = role.lVal;
    return said;
}

// A screen reader exploring by mouse or touch (Narrator, NVDA's mouse tracking) asks the system
// for the object under the pointer: every text of the intro, and both buttons, answer named as
// shown. Stepping through the intro page (first child, then next; last, then previous) reads its
// texts in reading order.
TEST_F(ProgramShown, AScreenReaderPointsAtAndStepsThroughEveryText) {
    ASSERT_TRUE(program.waitForIdle());
    const AccessibleNode form = behaviour::readAccessibleTree(window);
    ASSERT_TRUE(pageShown(form, intro)) << behaviour::describeTree(form);
    const AccessibleNode& introPage = *page(form, intro);

    std::vector<std::pair<std::string, RECT>> pointed; // what is expected, and where
    for (const AccessibleNode& text : introPage.children)
        pointed.emplace_back(text.name, text.place);
    for (std::size_t button : {std::size_t{1}, nextButton})
        pointed.emplace_back(form.children.at(button).name, form.children.at(button).place);
    IAccessible* introObject = nullptr;
    for (const auto& [expected, place] : pointed) {
        const POINT middle{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
        IAccessible* found = nullptr;
        VARIANT child{};
        ASSERT_EQ(AccessibleObjectFromPoint(middle, &found, &child), S_OK) << expected;
        ASSERT_NE(found, nullptr) << expected;
        const Said said = sayChild(*found, child);
        EXPECT_EQ(said.name, expected) << "pointed at " << middle.x << "," << middle.y;
        EXPECT_TRUE(said.role == ROLE_SYSTEM_STATICTEXT || said.role == ROLE_SYSTEM_PUSHBUTTON)
            << expected << ": role " << behaviour::roleName(said.role);
        if (introObject == nullptr && child.vt == VT_I4 && child.lVal != CHILDID_SELF) {
            introObject = found; // the intro page's object, kept for stepping
        } else {
            found->Release();
        }
    }
    ASSERT_NE(introObject, nullptr) << "no text was an element of its page";

    std::vector<std::string> expected;
    for (const AccessibleNode& text : introPage.children)
        expected.push_back(text.name);
    const auto step = [&](long first, long then) {
        std::vector<std::string> read;
        VARIANT self{};
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        VARIANT at{};
        if (introObject->accNavigate(first, self, &at) != S_OK)
            return read;
        for (int guard = 0; guard < 50 && at.vt == VT_I4; ++guard) {
            read.push_back(sayChild(*introObject, at).name);
            VARIANT next{};
            if (introObject->accNavigate(then, at, &next) != S_OK)
                break;
            at = next;
        }
        return read;
    };
    EXPECT_EQ(step(NAVDIR_FIRSTCHILD, NAVDIR_NEXT), expected) << "first, then next";
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(step(NAVDIR_LASTCHILD, NAVDIR_PREVIOUS), expected) << "last, then previous";
    introObject->Release();
}

// The whole show with the winners the program starts with, by mouse and keyboard from outside:
// the intro read, Next twice, the message for the audience closed with Enter, six presses of
// Draw, the three winner lines read, then Alt+F4. One start of the program for everything: the
// 32-bit program's smoke suite runs only this test, under emulation, where a start takes a
// while. Between the two readings of the accessible tree, each step is followed through what the
// system itself keeps of the windows (which are shown, their texts): under emulation, Wine's
// 32-bit process has now and then died while another process read its accessible objects, and
// the fewer reads, the fewer chances.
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
    const RECT nextPlace = form.children[nextButton].place;
    HWND next = behaviour::controlAt(
        POINT{(nextPlace.left + nextPlace.right) / 2, (nextPlace.top + nextPlace.bottom) / 2});
    ASSERT_NE(next, nullptr) << "Next is no window of its own";

    // The winners page is the one with fields.
    ProgramFromOutside::clickIn(nextPlace);
    ASSERT_TRUE(program.waitUntil([window] {
        return behaviour::shownChildOfClass(window, L"Edit") != nullptr;
    })) << "Next showed no fields";

    ProgramFromOutside::clickIn(nextPlace);
    HWND box = program.waitForMessageBox();
    ASSERT_NE(box, nullptr) << "Next on the winners page showed no message";
    EXPECT_EQ(behaviour::windowText(box), "Kalmiseno");
    const std::vector<std::string> texts = behaviour::staticTexts(box);
    EXPECT_NE(std::find(texts.begin(), texts.end(), behaviour::audienceMessage), texts.end());
    ProgramFromOutside::press(VK_RETURN);
    // The draw page shows neither the fields nor Back and Next: its one button is Draw.
    ASSERT_TRUE(program.waitUntil([box, window, next] {
        return IsWindow(box) == FALSE && IsWindowVisible(next) == FALSE &&
               behaviour::shownChildOfClass(window, L"Edit") == nullptr;
    })) << "Enter did not close the message, or the draw page did not show";
    HWND drawButton = behaviour::shownChildOfClass(window, L"Button");
    ASSERT_NE(drawButton, nullptr) << "the draw page shows no Draw";
    EXPECT_EQ(behaviour::windowText(drawButton), "LOSUJ !!!");
    RECT drawPlace{};
    GetWindowRect(drawButton, &drawPlace);

    const std::array<std::pair<const char*, const char*>, 6> presses{{{"start", "STOP"},
                                                                      {"stop 1", "LOSUJ"},
                                                                      {"start 2", "STOP"},
                                                                      {"stop 2", "LOSUJ"},
                                                                      {"start 3", "STOP"},
                                                                      {"stop 3", "LOSUJ"}}};
    for (const auto& [name, caption] : presses) {
        ProgramFromOutside::clickIn(drawPlace);
        ASSERT_TRUE(program.waitUntil([caption, drawButton] {
            return behaviour::windowText(drawButton) == caption;
        })) << name
            << ": Draw reads \"" << behaviour::windowText(drawButton) << '"';
    }

    // The winner lines are painted texts that only the accessible tree carries. They are read
    // once the program has handled the last press: one reading, as under emulation every reading
    // is a chance for Wine's 32-bit process to die in qemu.
    using behaviour::firstWinnerLine, behaviour::secondWinnerLine, behaviour::thirdWinnerLine;
    const DrawSeen finished{"LOSUJ", {firstWinnerLine, secondWinnerLine, thirdWinnerLine}};
    ASSERT_TRUE(program.waitForIdle()) << "the program did not finish handling the last press";
    form = behaviour::readAccessibleTree(window);
    ASSERT_EQ(drawSeen(form), finished) << behaviour::describeTree(form);
    EXPECT_NE(onDrawPage(form, "Button3").state & STATE_SYSTEM_UNAVAILABLE, 0)
        << "Draw is disabled once the draw is finished";
    const AccessibleNode congratulation = onDrawPage(form, "Label9");
    EXPECT_FALSE(congratulation.invisible() || congratulation.name.empty())
        << behaviour::describeTree(form);

    ProgramFromOutside::press(VK_F4, true);
    EXPECT_EQ(program.waitForExit(), std::optional<DWORD>(0)) << "Alt+F4 ends the program";
}

} // namespace
