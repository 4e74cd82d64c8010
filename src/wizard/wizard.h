// The program's behaviour: page navigation and the staged draw, written against named controls.
#pragma once

#include "wizard/number_generator.h"

#include <array>
#include <cstdint>

namespace ui {
class Button;
class Edit;
class Form;
class Label;
class PageControl;
class SpinEdit;
class TabSheet;
class Timer;
} // namespace ui

namespace wizard {

// One winner's row on the winners page, and the label on the draw page that reveals it.
struct WinnerRow {
    ui::Edit& name;
    ui::Edit& town;
    ui::SpinEdit& amount;
    ui::Label& line;
};

// The controls the logic reads and writes, named by their part in the program. The form maps its
// layout names onto these in one place.
struct View {
    ui::Form& form;
    ui::PageControl& pages;
    ui::TabSheet& introPage;
    ui::TabSheet& winnersPage; // where the operator types the winners in advance
    ui::TabSheet& drawPage;    // the audience's page
    ui::Button& back;
    ui::Button& next;
    ui::Button& draw; // reads "STOP" while the number races
    std::array<WinnerRow, 3> winners;
    ui::Label& racingNumber;
    ui::Label& congratulation;
    ui::Timer& ticker;
};

// Where the draw stands.
//   0      no draw started since the last reset
//   1..3   that winner is revealed at the next stop
//   4      all three revealed; the draw is finished
using DrawStep = std::uint8_t;
inline constexpr DrawStep drawFinished = 4;

class Wizard {
public:
    explicit Wizard(const View& view) : view_(view) {}

    void next();
    void back();
    void draw(); // Draw, or Stop while the number races
    void tick(); // one tick of the ticker

    DrawStep drawStep() const { return drawStep_; }

private:
    bool startTicker();
    void stopAndReveal();

    View view_;
    // The only state kept outside the controls. One per form, and the program has one form.
    DrawStep drawStep_ = 0;
    NumberGenerator generator_;
};

} // namespace wizard
