#include "wizard/wizard.h"

#include "ui/form.h"
#include "wizard/winner_line.h"

#include <charconv>
#include <string_view>

namespace wizard {

namespace {
constexpr std::string_view stopCaption = "STOP";
constexpr std::string_view drawCaption = "LOSUJ";
constexpr std::string_view audienceMessage = "Toto je tá časť, ktorá je divákom predvádzaná...";
} // namespace

void Wizard::next() {
    drawStep_ = 0;
    if (&view_.menu.activePage() == &view_.vyherci) {
        view_.Button2.setEnabled(false);
        view_.menu.setActivePage(view_.losuj);
        view_.Button1.setVisible(false);
        view_.Button2.setVisible(false);
        // The presenter runs the draw from the keyboard: Space or Enter presses Draw.
        view_.form.setActiveControl(&view_.Button3);
        view_.form.showMessage(audienceMessage);
    }
    if (&view_.menu.activePage() == &view_.Uvod) {
        view_.Button1.setEnabled(true);
        view_.menu.setActivePage(view_.vyherci);
        view_.form.setActiveControl(&view_.winners[0].name);
    }
}

void Wizard::back() {
    if (&view_.menu.activePage() == &view_.vyherci) {
        view_.menu.setActivePage(view_.Uvod);
        view_.Button1.setEnabled(false);
    }
    if (&view_.menu.activePage() == &view_.losuj) {
        view_.menu.setActivePage(view_.vyherci);
        view_.Button2.setEnabled(true);
        view_.Button3.setEnabled(true);
        view_.form.setActiveControl(&view_.winners[0].name);
    }
    if (drawStep_ == drawFinished) {
        for (const auto& winner : view_.winners)
            winner.line.setCaption("");
        drawStep_ = 0;
        view_.Label9.setVisible(false);
        view_.Button3.setEnabled(true);
    }
}

void Wizard::draw() {
    if (drawStep_ == 0) {
        if (!startTicker())
            return;
        drawStep_ = 1;
        view_.Button3.setCaption(stopCaption);
    } else if (!view_.Timer1.enabled()) {
        if (!startTicker())
            return;
        view_.Button3.setCaption(stopCaption);
    } else {
        stopAndReveal();
    }
}

// A failed start has been reported by the platform; the rest of the press is skipped.
bool Wizard::startTicker() {
    return view_.Timer1.setEnabled(true);
}

void Wizard::stopAndReveal() {
    view_.Button3.setCaption(drawCaption);
    (void)view_.Timer1.setEnabled(false);
    if (drawStep_ >= 1 && drawStep_ <= 3) {
        const WinnerRow& winner = view_.winners[drawStep_ - 1];
        winner.line.setCaption(
            winnerLine(winner.name.text(), winner.town.text(), winner.amount.value()));
    }
    ++drawStep_;
    if (drawStep_ == drawFinished) {
        view_.Button1.setVisible(true);
        view_.Button2.setVisible(true);
        view_.Button3.setEnabled(false);
        view_.Label9.setVisible(true);
        // No button keeps the focus: a stray Space or Enter must not take the audience off the
        // result.
        view_.form.setActiveControl(nullptr);
    }
}

void Wizard::tick() {
    // Formatted on the stack: the tick path allocates nothing.
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, generator_.next());
    view_.Label2.setCaption(
        std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)));
}

} // namespace wizard
