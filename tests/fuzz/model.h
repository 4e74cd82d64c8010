// A reference model of what the user must see, written from the program's navigation and draw
// tables alone. It shares no code with the program's logic: where both agree after every event
// of a long random run, neither has drifted from the tables.
#pragma once

#include "fuzz/observation.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace fuzz {

enum class Press { Back, Next, Draw };

class Model {
public:
    // The start state of a run.
    Model();

    // A press that reaches the button (shown, enabled, no box open), with the winners page as
    // the user sees it just before. Returns true when the press opens the message box.
    bool press(Press button, const Observation& before);
    void tick();
    void boxDismissed() { boxOpen_ = false; }
    bool boxOpen() const { return boxOpen_; }

    bool backShown() const { return backVisible_; }
    bool backEnabled() const { return backEnabled_; }
    bool nextShown() const { return nextVisible_; }
    bool nextEnabled() const { return nextEnabled_; }
    bool drawEnabled() const { return drawEnabled_; }
    const std::string& page() const { return page_; }

    // The differences between what the model expects and what is seen; empty when they agree.
    std::string mismatches(const Observation& seen) const;

private:
    std::string page_ = "Uvod";
    bool backVisible_ = true;
    bool backEnabled_ = false;
    bool nextVisible_ = true;
    bool nextEnabled_ = true;
    bool drawEnabled_ = true;
    std::string caption_ = "LOSUJ !!!";
    bool racing_ = false;
    int revealed_ = 0;     // winners revealed in this draw
    bool drawing_ = false; // a draw has started since the last reset
    std::array<std::string, 3> lines_;
    bool congratulation_ = false;
    std::string number_ = "12345678";
    std::uint32_t generator_ = 0;
    bool boxOpen_ = false;
    // Where the focus must be, when the rules say it: on Draw after arriving at the draw page,
    // nowhere once the result shows. Cleared by any later key or click that may move it.
    std::optional<std::string> focus_;

    friend class Runner;

public:
    void forgetFocus() { focus_.reset(); }
};

// The amount a spin box's text stands for, by the rule the user is told: an optional sign and
// digits, brought into 0..10,000,000; anything else is 0.
long long amountShown(const std::string& text);

} // namespace fuzz
