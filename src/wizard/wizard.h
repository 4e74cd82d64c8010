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

// The controls the logic reads and writes, under the names the form gives them.
struct View {
    ui::Form& form;
    ui::PageControl& menu;
    ui::TabSheet& Uvod;
    ui::TabSheet& vyherci;
    ui::TabSheet& losuj;
    ui::Button& Button1; // Back
    ui::Button& Button2; // Next
    ui::Button& Button3; // Draw / Stop
    std::array<WinnerRow, 3> winners;
    ui::Label& Label2; // the racing number
    ui::Label& Label9; // the congratulation
    ui::Timer& Timer1;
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

    void next(); // Next (Button2)
    void back(); // Back (Button1)
    void draw(); // Draw / Stop (Button3)
    void tick(); // one tick of Timer1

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
