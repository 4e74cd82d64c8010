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
    if (&view_.pages.activePage() == &view_.winnersPage) {
        view_.next.setEnabled(false);
        view_.pages.setActivePage(view_.drawPage);
        view_.back.setVisible(false);
        view_.next.setVisible(false);
        // The presenter runs the draw from the keyboard: Space or Enter presses Draw.
        view_.form.setActiveControl(&view_.draw);
        view_.form.showMessage(audienceMessage);
    }
    if (&view_.pages.activePage() == &view_.introPage) {
        view_.back.setEnabled(true);
        view_.pages.setActivePage(view_.winnersPage);
        view_.form.setActiveControl(&view_.winners[0].name);
    }
}

void Wizard::back() {
    if (&view_.pages.activePage() == &view_.winnersPage) {
        view_.pages.setActivePage(view_.introPage);
        view_.back.setEnabled(false);
    }
    if (&view_.pages.activePage() == &view_.drawPage) {
        view_.pages.setActivePage(view_.winnersPage);
        view_.next.setEnabled(true);
        view_.draw.setEnabled(true);
        view_.form.setActiveControl(&view_.winners[0].name);
    }
    if (drawStep_ == drawFinished) {
        for (const auto& winner : view_.winners)
            winner.line.setCaption("");
        drawStep_ = 0;
        view_.congratulation.setVisible(false);
        view_.draw.setEnabled(true);
    }
}

void Wizard::draw() {
    if (drawStep_ == 0) {
        if (!startTicker())
            return;
        drawStep_ = 1;
        view_.draw.setCaption(stopCaption);
    } else if (!view_.ticker.enabled()) {
        if (!startTicker())
            return;
        view_.draw.setCaption(stopCaption);
    } else {
        stopAndReveal();
    }
}

// A failed start has been reported by the platform; the rest of the press is skipped.
bool Wizard::startTicker() {
    return view_.ticker.setEnabled(true);
}

void Wizard::stopAndReveal() {
    view_.draw.setCaption(drawCaption);
    (void)view_.ticker.setEnabled(false);
    if (drawStep_ >= 1 && drawStep_ <= 3) {
        const WinnerRow& winner = view_.winners[drawStep_ - 1];
        winner.line.setCaption(
            winnerLine(winner.name.text(), winner.town.text(), winner.amount.value()));
    }
    ++drawStep_;
    if (drawStep_ == drawFinished) {
        view_.back.setVisible(true);
        view_.next.setVisible(true);
        view_.draw.setEnabled(false);
        view_.congratulation.setVisible(true);
        // No button keeps the focus: a stray Space or Enter must not take the audience off the
        // result.
        view_.form.setActiveControl(nullptr);
    }
}

void Wizard::tick() {
    // Formatted on the stack: the tick path allocates nothing.
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, generator_.next());
    view_.racingNumber.setCaption(
        std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)));
}

} // namespace wizard
