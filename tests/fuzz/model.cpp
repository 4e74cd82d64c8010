/*
 * Plays the program's navigation and draw rules on plain fields, so that a driven front end can be
 * compared with it. The caller passes each press that reaches a button to press() with the winners
 * page as seen just before, and each ticker firing to tick(). mismatches() then compares the
 * resulting state with a fresh observation. The steps share the page, the count of revealed
 * winners and the racing flag, so calls must follow the order of the real events.
 */
#include "fuzz/model.h"

#include <algorithm>
#include <sstream>

namespace fuzz {

// A lone sign or an empty text gives 0, and so does a stray character anywhere: "12a" is 0, not
// 12. "-5" parses to -5 and is then raised to 0.
long long amountShown(const std::string& text) {
    std::size_t digitsFrom = 0;
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        digitsFrom = 1;
    }
    if (digitsFrom == text.size())
        return 0;
    long long value = 0;
    for (std::size_t i = digitsFrom; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return 0;
        // Capping at each digit keeps a very long text from overflowing. The cap lies above the
        // final limit, so "99999999999" still ends as 10,000,000.
        value = std::min(value * 10 + (text[i] - '0'), 100'000'000LL);
    }
    return std::clamp(negative ? -value : value, 0LL, 10'000'000LL);
}

Model::Model() = default;

bool Model::press(Press button, const Observation& before) {
    switch (button) {
    case Press::Next:
        revealed_ = 0;
        drawing_ = false;
        // Only this step opens the box. Both navigation buttons are hidden until the third winner
        // is revealed.
        if (page_ == "vyherci") {
            page_ = "losuj";
            nextEnabled_ = false;
            backVisible_ = false;
            nextVisible_ = false;
            focus_ = "Button3";
            boxOpen_ = true;
            return true;
        }
        if (page_ == "Uvod") {
            page_ = "vyherci";
            backEnabled_ = true;
            focus_ = "Edit1";
        }
        return false;
    case Press::Back: {
        // True only when leaving a completed draw; the lines and the Draw button are then reset
        // for another round.
        const bool finished = revealed_ == 3;
        if (page_ == "vyherci") {
            page_ = "Uvod";
            backEnabled_ = false;
            focus_.reset();
        } else if (page_ == "losuj") {
            page_ = "vyherci";
            nextEnabled_ = true;
            drawEnabled_ = true;
            focus_ = "Edit1";
        }
        if (finished) {
            lines_ = {};
            revealed_ = 0;
            drawing_ = false;
            congratulation_ = false;
            drawEnabled_ = true;
        }
        return false;
    }
    case Press::Draw:
        // Draw alternates: one press starts the race, the next stops it and reveals a winner.
        if (!racing_) {
            racing_ = true;
            caption_ = "STOP";
            drawing_ = true;
            focus_ = "Button3";
            return false;
        }
        racing_ = false;
        caption_ = "LOSUJ";
        // The count of winners so far is also the row index, so the first stop takes row 0. Draw
        // is disabled at 3, which keeps the index in range as long as disabled presses are not
        // passed in.
        lines_[static_cast<std::size_t>(revealed_)] =
            before.names[static_cast<std::size_t>(revealed_)] + "     " +
            before.towns[static_cast<std::size_t>(revealed_)] + "     " +
            std::to_string(amountShown(before.amounts[static_cast<std::size_t>(revealed_)]));
        ++revealed_;
        focus_ = "Button3";
        if (revealed_ == 3) {
            backVisible_ = true;
            nextVisible_ = true;
            drawEnabled_ = false;
            congratulation_ = true;
            // An empty name demands that nothing has the focus; an unset focus_ would skip the
            // check.
            focus_ = "";
        }
        return false;
    }
    return false;
}

void Model::tick() {
    if (!racing_)
        return;
    // The 32-bit product wraps on purpose. The next line scales the result to 0..99,999,998 by
    // keeping the high half of a 64-bit product: the first tick gives generator 1 and number "0".
    generator_ = generator_ * 134'775'813U + 1U;
    number_ = std::to_string((static_cast<std::uint64_t>(generator_) * 99'999'999U) >> 32);
}

// Each difference adds one line, so several can be reported together. Flags print as 1 or 0.
std::string Model::mismatches(const Observation& seen) const {
    std::ostringstream out;
    auto check = [&](const char* what, const auto& expected, const auto& actual) {
        if (!(expected == actual))
            out << "  " << what << ": expected " << expected << ", seen " << actual << '\n';
    };
    check("page", page_, seen.page);
    check("Back shown", backVisible_, seen.backShown);
    check("Back enabled", backEnabled_, seen.backEnabled);
    check("Next shown", nextVisible_, seen.nextShown);
    check("Next enabled", nextEnabled_, seen.nextEnabled);
    check("Draw shown", page_ == "losuj", seen.drawShown);
    check("Draw enabled", drawEnabled_, seen.drawEnabled);
    check("Draw caption", caption_, seen.drawCaption);
    for (std::size_t i = 0; i < lines_.size(); ++i)
        check("winner line", lines_[i], seen.lines[i]);
    check("congratulation shown", congratulation_ && page_ == "losuj", seen.congratulation);
    check("racing", racing_, seen.racing);
    check("number", number_, seen.number);
    if (focus_)
        check("focus", *focus_, seen.focused);
    return out.str();
}

} // namespace fuzz
