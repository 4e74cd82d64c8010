/*
 * Plays random user events on a fresh program and on a reference model at once, and turns a
 * disagreement into a short list of events that still fails. A seeded run draws each event, works
 * out from the last observation which button it presses, updates the model, performs the event
 * through the driver and compares the two. A message box calls back into the same object in the
 * middle of an event, and its events come from the same source and go into the same flat log. That
 * log is then cut down by replaying shorter copies, each on a new program, until nothing more can
 * be dropped or the budget is spent.
 */
#include "fuzz/fuzzer.h"

#include "fuzz/model.h"
#include "fuzz/observation.h"
#include "ui/utf8.h"

#include <array>
#include <sstream>
#include <string_view>
#include <utility>

namespace fuzz {

namespace {
using behaviour::Key;
using namespace std::string_view_literals;

// splitmix64: the same numbers on every compiler, so a seed replays anywhere.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        // The state moves on before it is mixed, so seed 0 works like every other seed. The
        // arithmetic is unsigned and wraps by definition.
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Gives 0 to bound - 1. The bound must be positive: zero would divide by zero.
    int below(int bound) { return static_cast<int>(next() % static_cast<std::uint64_t>(bound)); }
    // chance(35) holds for the 35 values 0 to 34. It draws a number whatever the outcome, so each
    // call moves the sequence on by one.
    bool chance(int percent) { return below(100) < percent; }
    template <class T, std::size_t N> const T& pick(const std::array<T, N>& items) {
        return items[static_cast<std::size_t>(below(static_cast<int>(N)))];
    }

private:
    std::uint64_t state_;
};

// Repeated names are weights: each button stands twice among the 20 entries, so a click lands on a
// given button one time in ten. Labels and the menu are there as clicks that must press nothing.
constexpr std::array clickTargets{"Button1"sv,   "Button2"sv,   "Button3"sv,     "Button3"sv,
                                  "Button2"sv,   "Button1"sv,   "Edit1"sv,       "Edit2"sv,
                                  "Edit3"sv,     "Edit4"sv,     "Edit5"sv,       "Edit6"sv,
                                  "SpinEdit1"sv, "SpinEdit2"sv, "SpinEdit3"sv,   "Label2"sv,
                                  "Label3"sv,    "Label9"sv,    "StaticText1"sv, "menu"sv};
constexpr std::array spinBoxes{"SpinEdit1"sv, "SpinEdit2"sv, "SpinEdit3"sv};
// Space stands twice, so it comes up in two picks of nine.
constexpr std::array keys{Key::Tab,    Key::ShiftTab, Key::Space, Key::Space,    Key::Enter,
                          Key::Escape, Key::Up,       Key::Down,  Key::Backspace};
// A remote's keys that move nothing but the draw (F5 and B change the screen, which the model
// does not follow).
constexpr std::array remoteKeys{behaviour::ShowKey::PageDown, behaviour::ShowKey::PageUp,
                                behaviour::ShowKey::Right, behaviour::ShowKey::Left};
constexpr std::array pastePaths{behaviour::PastePath::Keys, behaviour::PastePath::Menu,
                                behaviour::PastePath::MiddleClick, behaviour::PastePath::Drop};
// pressCausedBy ties n and a, in either case, to a button; l and x are letters that it expects to
// press nothing.
constexpr std::array altLetters{'n', 'a', 'N', 'A', 'l', 'x'};
// Fragments of what people type, paste or get wrong: Slovak letters, scripts outside code page
// 1250, letters beyond the Basic Multilingual Plane, right-to-left text, combining marks,
// control characters, accelerator marks, and what a spin box must cope with.
constexpr std::array fragments{"Jožo"sv,
                               "Ľubomír"sv,
                               "Šťastná Ťažká"sv,
                               "ôäúŕĺ"sv,
                               "&"sv,
                               "&&"sv,
                               "A&B"sv,
                               "王小明"sv,
                               "😀🎉"sv,
                               "𝔘𝔫𝔦"sv,
                               "שלום"sv,
                               "مرحبا"sv,
                               "e\u0301\u0308"sv,
                               "\u202Eabc"sv,
                               "\t"sv,
                               "\x01\x07"sv,
                               "\x7F"sv,
                               "Zoë"sv,
                               "ÆØÅ"sv,
                               "ﬁ"sv,
                               " "sv,
                               "12345"sv,
                               "-"sv,
                               "+"sv,
                               "99999999999999"sv,
                               "1,5"sv,
                               "0"sv,
                               "7"sv,
                               "\r\n"sv,
                               "Eva\nAdam"sv,
                               "abc"sv,
                               "ǅ"sv,
                               "\u200B"sv};

std::string randomText(Rng& rng, int fragmentsWanted) {
    std::string text;
    for (int i = 0; i < fragmentsWanted; ++i)
        text += rng.pick(fragments);
    return text;
}

// Every draw here is part of what a seed means: adding, removing or reordering one changes all the
// events that the seed plays after it. The fields of Event are shared between kinds, so what
// count, up or text stands for depends on the kind set beside it.
Event randomEvent(Rng& rng, bool boxOpen) {
    Event e;
    // The 35 percent is drawn only while a box is open. The other 65 percent fall through to the
    // ordinary events, which try the window behind the box.
    if (boxOpen && rng.chance(35)) {
        const int way = rng.below(4);
        if (way == 3) {
            e.kind = Event::Kind::ClickOk;
        } else {
            e.kind = Event::Kind::Key;
            e.key = std::array{Key::Enter, Key::Escape, Key::Space}[static_cast<std::size_t>(way)];
        }
        return e;
    }
    // One roll is cut into bands, each test giving the upper end of its band: 30 to 46 is a key,
    // so 17 percent, and 79 to 95 is ticks, 17 percent again. Moving one limit changes the share
    // of both neighbours.
    const int roll = rng.below(100);
    if (roll < 30) {
        e.kind = Event::Kind::Click;
        e.text = rng.pick(clickTargets);
    } else if (roll < 47) {
        e.kind = Event::Kind::Key;
        e.key = rng.pick(keys);
    } else if (roll < 50) {
        // Auto-repeat: the space bar or Enter held on whatever has the focus, Draw and Next
        // among others.
        e.kind = Event::Kind::Hold;
        e.key = rng.chance(50) ? Key::Space : Key::Enter;
        e.count = 2 + rng.below(30);
    } else if (roll < 57) {
        e.kind = Event::Kind::Alt;
        e.letter = rng.pick(altLetters);
    } else if (roll < 67) {
        e.kind = Event::Kind::Type;
        e.text = randomText(rng, 1 + rng.below(3));
    } else if (roll < 70) {
        e.kind = Event::Kind::Paste;
        // One paste in five is built of 200 fragments, far beyond the limits of the fields; the
        // rest have 1 to 6.
        e.text = randomText(rng, rng.chance(20) ? 200 : 1 + rng.below(6));
        e.path = rng.pick(pastePaths);
        // A count of 0 is a single paste by the chosen path. One in ten is a held Ctrl+V with 2 to
        // 6 repeats, for which execute ignores the path; it is drawn all the same.
        e.count = rng.chance(10) ? 2 + rng.below(5) : 0;
    } else if (roll < 74) {
        e.kind = Event::Kind::ShowKey;
        e.showKey = rng.pick(remoteKeys);
        // Here up means "with Ctrl", which turns the remote's key into one that presses nothing.
        e.up = rng.chance(30);
    } else if (roll < 75) {
        e.kind = Event::Kind::Modifier;
        e.up = rng.chance(50);
    } else if (roll < 76) {
        e.kind = Event::Kind::CtrlArrow;
        e.up = rng.chance(50);
    } else if (roll < 79) {
        e.kind = Event::Kind::SpinArrow;
        e.text = rng.pick(spinBoxes);
        e.up = rng.chance(50);
    } else if (roll < 96) {
        e.kind = Event::Kind::Ticks;
        // Mostly 1 to 5 ticks, and in one case of twenty 50 to 199, to let a draw run for long.
        e.count = rng.chance(5) ? 50 + rng.below(150) : 1 + rng.below(5);
    } else if (roll < 98) {
        e.kind = Event::Kind::Resize;
        // The count carries the width, 150 to 849; the height is 120 to 619.
        e.count = 150 + rng.below(700);
        e.height = 120 + rng.below(500);
    } else {
        e.kind = Event::Kind::ClickOk;
    }
    return e;
}

const char* keyName(Key key) {
    switch (key) {
    case Key::Tab:
        return "Tab";
    case Key::ShiftTab:
        return "Shift+Tab";
    case Key::Space:
        return "Space";
    case Key::Enter:
        return "Enter";
    case Key::Escape:
        return "Escape";
    case Key::Up:
        return "Up";
    case Key::Down:
        return "Down";
    case Key::Backspace:
        return "Backspace";
    }
    return "?";
}

// A paste of a text whose first line holds nothing an amount takes.
bool bringsNothingForAnAmount(std::string_view text) {
    // Without a line break find_first_of gives npos and the whole text is the line. For "abc\r\n7"
    // only "abc" is looked at, so the 7 does not count; an empty first line brings nothing either.
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    return line.find_first_of("0123456789+-,.") == std::string_view::npos;
}

// What never changes a name, a town or an amount: a remote's key, a key with Ctrl, a modifier
// alone, and a paste into an amount of a text that brings nothing it takes.
std::string fieldsKeptBreaks(const Event& e, const Observation& before, const Observation& after) {
    // The focus is taken from before the event, because that is where the paste goes. A paste into
    // a name or a town is left to the other checks.
    const bool keeps =
        e.kind == Event::Kind::ShowKey || e.kind == Event::Kind::Modifier ||
        e.kind == Event::Kind::CtrlArrow ||
        (e.kind == Event::Kind::Paste && before.focused.starts_with("SpinEdit") &&
         bringsNothingForAnAmount(e.text));
    const bool kept = before.names == after.names && before.towns == after.towns &&
                      before.amounts == after.amounts;
    if (!keeps || kept)
        return {};
    return "  a field changed, where nothing may change one\n  before: " + describe(before) +
           '\n';
}

// What the user can check without any model: the focus sits on a usable control, and the
// entries respect their limits and the characters a spin box takes.
std::string invariantBreaks(const behaviour::Driver& d, const Observation& o) {
    std::ostringstream out;
    // An empty name means that no control is known to have the focus, and is accepted.
    if (!o.focused.empty() && !(d.shown(o.focused) && d.enabled(o.focused)))
        out << "  the focus is on " << o.focused << ", which cannot be used\n";
    for (std::size_t i = 0; i < 3; ++i) {
        // The limit counts UTF-16 units, not letters: a character beyond the Basic Multilingual
        // Plane takes two, so six such emoji fill a name of 12.
        if (ui::utf16Length(o.names[i]) > 12)
            out << "  name " << i + 1 << " is longer than 12: " << o.names[i] << '\n';
        if (ui::utf16Length(o.towns[i]) > 10)
            out << "  town " << i + 1 << " is longer than 10: " << o.towns[i] << '\n';
        // Only the characters are checked, not whether they form a number: "1,5", "-" and an empty
        // field all pass.
        if (o.amounts[i].find_first_not_of("0123456789+-,.") != std::string::npos)
            out << "  amount " << i + 1 << " holds a refused character: " << o.amounts[i] << '\n';
    }
    return out.str();
}

// One run of one program, good for a single call of play. It either generates events from a seed
// and logs them, or follows a script and logs nothing; the script is kept as a pointer and must
// outlive the runner.
class Runner {
public:
    Runner(const DriverFactory& factory, std::optional<std::uint64_t> seed,
           const std::vector<Event>* script)
        : driver_(factory()), rng_(seed.value_or(0)), generating_(seed.has_value()),
          script_(script) {
        // The handler keeps the address of this object, so a Runner must stay where it was built
        // and not be moved.
        driver_->onMessageBox([this](behaviour::MessageBox& box) { insideBox(box); });
    }

    std::optional<std::string> play(int events) {
        // The limit counts only events begun outside a box, so a log can be longer than the number
        // asked for. A script ignores the limit and runs to its end.
        for (int i = 0; (generating_ ? i < events : true) && !failure_; ++i) {
            std::optional<Event> e = nextEvent(false);
            if (!e)
                break;
            outside(*e);
        }
        return failure_;
    }

    const std::vector<Event>& log() const { return log_; }

private:
    std::optional<Event> nextEvent(bool boxOpen) {
        if (generating_) {
            // The event is logged before it is performed, so the one that fails is in the log. The
            // caller gets a copy: a box opened by that event adds to the log while the event is
            // still in use, and a reference could dangle.
            log_.push_back(randomEvent(rng_, boxOpen));
            return log_.back();
        }
        if (next_ >= script_->size())
            return std::nullopt;
        return (*script_)[next_++];
    }

    // Tells which button the event should press, judged by the window as it was before the event.
    // A button that is hidden or disabled, and any other control, gives no press.
    std::optional<Press> pressCausedBy(const Event& e, const Observation& before) const {
        auto usable = [&](std::string_view button) -> std::optional<Press> {
            if (button == "Button1" && before.backShown && before.backEnabled)
                return Press::Back;
            if (button == "Button2" && before.nextShown && before.nextEnabled)
                return Press::Next;
            if (button == "Button3" && before.drawShown && before.drawEnabled)
                return Press::Draw;
            return std::nullopt;
        };
        switch (e.kind) {
        case Event::Kind::Click:
            return usable(e.text);
        case Event::Kind::Key:
        case Event::Kind::Hold: // held or not, a key presses a button once
            if (e.key == Key::Space || e.key == Key::Enter)
                return usable(before.focused);
            return std::nullopt;
        case Event::Kind::ShowKey:
            // On the audience page a remote's "next" presses Draw; with Ctrl it is no remote's.
            if (!e.up && before.page == "losuj" &&
                (e.showKey == behaviour::ShowKey::PageDown ||
                 e.showKey == behaviour::ShowKey::Right))
                return usable("Button3");
            return std::nullopt;
        case Event::Kind::Alt:
            if (e.letter == 'n' || e.letter == 'N')
                return usable("Button1");
            if (e.letter == 'a' || e.letter == 'A')
                return usable("Button2");
            return std::nullopt;
        default:
            return std::nullopt;
        }
    }

    // Performs the event on the box if one is given and the event has a meaning there; otherwise
    // on the window. Clicks, typing, pastes, ticks and resizes go to the window even with a box
    // open, and checkWhileOpen then expects no change. A call to the driver may run insideBox
    // before it returns.
    void execute(const Event& e, behaviour::MessageBox* box) {
        behaviour::Driver& d = *driver_;
        switch (e.kind) {
        case Event::Kind::Click:
            d.click(e.text);
            break;
        case Event::Kind::SpinArrow:
            d.clickSpinArrow(e.text, e.up);
            break;
        case Event::Kind::Key:
            if (box != nullptr)
                box->press(e.key);
            else
                d.press(e.key);
            break;
        case Event::Kind::Hold:
            // In a box a hold is sent as one press, since that press is expected to close it.
            if (box != nullptr)
                box->press(e.key);
            else
                d.holdKey(e.key, e.count);
            break;
        case Event::Kind::Alt:
            d.pressAlt(e.letter);
            break;
        case Event::Kind::Type:
            d.type(e.text);
            break;
        case Event::Kind::Paste:
            if (e.count > 0)
                d.holdPaste(e.text, e.count);
            else
                d.pasteBy(e.path, e.text);
            break;
        case Event::Kind::ShowKey:
            if (box != nullptr)
                box->pressShowKey(e.showKey);
            else if (e.up)
                d.pressWith(behaviour::Modifier::Ctrl, e.showKey);
            else
                d.pressShowKey(e.showKey);
            break;
        case Event::Kind::Modifier:
            // A modifier alone and a Ctrl+arrow are skipped while a box is open, though they stay
            // in the log.
            if (box == nullptr)
                d.pressModifier(e.up ? behaviour::Modifier::Shift : behaviour::Modifier::Ctrl);
            break;
        case Event::Kind::CtrlArrow:
            if (box == nullptr)
                d.pressWith(behaviour::Modifier::Ctrl, e.up ? Key::Up : Key::Down);
            break;
        case Event::Kind::Ticks:
            for (int i = 0; i < e.count; ++i)
                d.tick();
            break;
        case Event::Kind::Resize:
            d.resizeWindow(e.count, e.height);
            break;
        case Event::Kind::ClickOk:
            if (box != nullptr)
                box->clickOk();
            break;
        }
    }

    void outside(const Event& e) {
        // Nothing changes between two events (the ticks come only from the events), so what the
        // last check saw is what the window shows now: reading it again would only double the
        // cost of every event on a window read through its accessibility.
        const Observation before =
            lastSeen_ ? *std::exchange(lastSeen_, std::nullopt) : observe(*driver_);
        const std::optional<Press> press = pressCausedBy(e, before);
        if (press) {
            // The model must go first: execute may open the box, and insideBox asks the model at
            // once whether one was due.
            model_.press(*press, before);
        } else {
            // Without a press the focus may go where the model does not follow, so it is no longer
            // predicted.
            model_.forgetFocus();
            if (e.kind == Event::Kind::Ticks) {
                for (int i = 0; i < e.count; ++i)
                    model_.tick();
            }
        }
        execute(e, nullptr);
        // A failure inside the box has already been recorded by the handler, and checking further
        // would only describe its consequences.
        if (failure_)
            return;
        // insideBox either dismisses the model's box or records a failure, so a box still open in
        // the model here means that the handler was never called.
        if (model_.boxOpen()) {
            fail("after " + describe(e) + ": the message box did not open\n");
            return;
        }
        check(e, before);
    }

    // Runs nested in the execute call that opened the box, and takes events until one closes it.
    // The model is not told about the events in between: ticks here must leave it, and the window,
    // as they were.
    void insideBox(behaviour::MessageBox& box) {
        if (!model_.boxOpen()) {
            fail("the message box opened where none was due\n");
            box.press(Key::Enter);
            return;
        }
        checkWhileOpen("when the box opened", box);
        for (int inside = 0; !failure_; ++inside) {
            std::optional<Event> e = nextEvent(true);
            if (!e) {
                box.press(Key::Enter); // the script ended with the box open
                model_.boxDismissed();
                return;
            }
            // Decided before the event is performed, as the box may be gone afterwards. Any other
            // event, a remote's key included, must leave it open.
            const bool closes =
                ((e->kind == Event::Kind::Key || e->kind == Event::Kind::Hold) &&
                 (e->key == Key::Enter || e->key == Key::Escape || e->key == Key::Space)) ||
                e->kind == Event::Kind::ClickOk;
            execute(*e, &box);
            if (closes) {
                model_.boxDismissed();
                if (box.open())
                    fail("after " + describe(*e) + " in the box: the box stays open\n");
                return;
            }
            checkWhileOpen(("after " + describe(*e) + " in the box").c_str(), box);
            // After 21 events that left the box open, Enter ends it. It is logged like a drawn
            // event, so a replay closes the box at the same place.
            if (generating_ && inside >= 20) {
                Event dismiss;
                dismiss.kind = Event::Kind::Key;
                dismiss.key = Key::Enter;
                log_.push_back(dismiss);
                execute(dismiss, &box);
                model_.boxDismissed();
                return;
            }
        }
    }

    void checkWhileOpen(const std::string& when, behaviour::MessageBox& box) {
        if (!box.open()) {
            fail(when + ": the box closed by itself\n");
            return;
        }
        Observation seen = observe(*driver_);
        seen.focused.clear(); // the box holds the focus while it is open
        // A copy forgets the focus, so that the real model still has its own expectation to check
        // once the box has closed.
        Model expected = model_;
        expected.forgetFocus();
        const std::string wrong = expected.mismatches(seen);
        if (!wrong.empty())
            fail(when + " (the window behind the box must not change):\n" + wrong);
    }

    void check(const Event& e, const Observation& before) {
        Observation seen = observe(*driver_);
        // The three checks are joined, so one report shows everything that is wrong after the
        // event.
        const std::string wrong = model_.mismatches(seen) + invariantBreaks(*driver_, seen) +
                                  fieldsKeptBreaks(e, before, seen);
        if (!wrong.empty())
            fail("after " + describe(e) + ":\n" + wrong + "  seen: " + fuzz::describe(seen) + '\n');
        // Moved only now, because the failure message above still reads it. The next event takes
        // it as its starting state.
        lastSeen_ = std::move(seen);
    }

    // Only the first failure is kept. Setting it also ends the loops of play and insideBox.
    void fail(const std::string& what) {
        if (!failure_)
            failure_ = what;
    }

    std::unique_ptr<behaviour::Driver> driver_;
    Model model_;
    Rng rng_;
    bool generating_;
    const std::vector<Event>* script_;
    // Shared by play and insideBox, so a script's events are taken in order whether or not the box
    // opens where it did in the first run.
    std::size_t next_ = 0;
    std::vector<Event> log_;
    std::optional<std::string> failure_;
    std::optional<Observation> lastSeen_;
};

const char* pathName(behaviour::PastePath path) {
    switch (path) {
    case behaviour::PastePath::Keys:
        return "Ctrl+V";
    case behaviour::PastePath::Menu:
        return "the menu";
    case behaviour::PastePath::MiddleClick:
        return "the middle button";
    case behaviour::PastePath::Drop:
        return "a drop";
    }
    return "?";
}

const char* showKeyName(behaviour::ShowKey key) {
    switch (key) {
    case behaviour::ShowKey::PageDown:
        return "Page Down";
    case behaviour::ShowKey::PageUp:
        return "Page Up";
    case behaviour::ShowKey::Right:
        return "Right";
    case behaviour::ShowKey::Left:
        return "Left";
    default:
        return "a show key";
    }
}

std::string escaped(std::string_view text) {
    std::string out;
    for (char ch : text) {
        // Where char is signed, the bytes of a letter such as "š" are negative and would pass for
        // control characters without this cast. As it is, UTF-8 goes through unchanged.
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x20 || byte == 0x7F) {
            constexpr std::string_view hex = "0123456789abcdef";
            out += "\\x";
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        } else {
            out += ch;
        }
    }
    // The limit is on the escaped text, the number shown is the length of the original: 30 tabs
    // become 120 characters, are cut to 80 and are reported as 30 bytes.
    if (out.size() > 80)
        out = out.substr(0, 80) + "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}
} // namespace

std::string describe(const Event& e) {
    switch (e.kind) {
    case Event::Kind::Click:
        return "click " + e.text;
    case Event::Kind::SpinArrow:
        return std::string(e.up ? "up arrow of " : "down arrow of ") + e.text;
    case Event::Kind::Key:
        return std::string("key ") + keyName(e.key);
    case Event::Kind::Hold:
        return std::string("hold ") + keyName(e.key) + " (" + std::to_string(e.count) + " repeats)";
    case Event::Kind::Alt:
        return std::string("Alt+") + e.letter;
    case Event::Kind::Type:
        return "type \"" + escaped(e.text) + '"';
    case Event::Kind::Paste:
        return (e.count > 0 ? "hold Ctrl+V (" + std::to_string(e.count) + " repeats) of \""
                            : "paste by " + std::string(pathName(e.path)) + " \"") +
               escaped(e.text) + '"';
    case Event::Kind::ShowKey:
        return std::string(e.up ? "Ctrl+" : "") + showKeyName(e.showKey);
    case Event::Kind::Modifier:
        return e.up ? "Shift alone" : "Ctrl alone";
    case Event::Kind::CtrlArrow:
        return e.up ? "Ctrl+Up" : "Ctrl+Down";
    case Event::Kind::Ticks:
        return std::to_string(e.count) + " tick(s)";
    case Event::Kind::Resize:
        return "resize to " + std::to_string(e.count) + "x" + std::to_string(e.height);
    case Event::Kind::ClickOk:
        return "click OK";
    }
    return "?";
}

std::string Failure::report() const {
    std::ostringstream out;
    // There is no line break between the message and the heading, so the message has to end with
    // its own.
    out << "seed " << seed << ": " << what << "shortest failing list (" << shortest.size()
        << " events):\n";
    for (const Event& e : shortest)
        out << "  " << describe(e) << '\n';
    return out.str();
}

// Plays the list on a fresh program and gives the failure, or nothing if all agrees. The 0 has no
// effect, because a script runs to its end.
std::optional<std::string> replay(const DriverFactory& factory, const std::vector<Event>& events) {
    Runner runner(factory, std::nullopt, &events);
    return runner.play(0);
}

std::optional<Failure> run(const DriverFactory& factory, const Options& options) {
    std::vector<Event> log;
    std::optional<std::string> what;
    {
        // The block ends the first program before any replay starts another, so the log is copied
        // out of the runner first.
        Runner runner(factory, options.seed, nullptr);
        what = runner.play(options.events);
        log = runner.log();
    }
    if (!what)
        return std::nullopt;

    // Shrink. First drop chunks of ever smaller size at their own boundaries, again while a pass
    // finds something (a later removal can make an earlier event needless); then, once the list
    // is short, try dropping every run at every place.
    int budget = options.shrinkBudget;
    // Keeps the shorter list if it fails in any way, not only with the first message, and takes
    // over the new message so that text and list belong together. Each try costs one replay from
    // the budget, successful or not.
    auto tryWithout = [&](std::size_t from, std::size_t length) {
        std::vector<Event> shorter(log.begin(), log.begin() + static_cast<long>(from));
        shorter.insert(shorter.end(), log.begin() + static_cast<long>(from + length), log.end());
        --budget;
        if (auto again = replay(factory, shorter)) {
            log = std::move(shorter);
            what = again;
            return true;
        }
        return false;
    };
    for (bool shrunk = true; shrunk && budget > 0;) {
        shrunk = false;
        // A list of 10 is tried in chunks of 5, 2 and 1; halving 1 gives 0 and ends the pass.
        for (std::size_t chunk = std::max<std::size_t>(log.size() / 2, 1); chunk >= 1 && budget > 0;
             chunk /= 2) {
            for (std::size_t from = 0; from < log.size() && budget > 0;) {
                // After a success the next events have moved down to this place, so the position
                // stays. The last chunk is cut to what is left of the list.
                if (tryWithout(from, std::min(chunk, log.size() - from)))
                    shrunk = true;
                else
                    from += chunk;
            }
        }
    }
    constexpr std::size_t shortList = 40;
    for (bool shrunk = log.size() <= shortList; shrunk && budget > 0;) {
        shrunk = false;
        // The list has at least one event here, since replaying none cannot fail; on an empty one
        // the subtraction would wrap around. Four events allow 2 runs of three, 3 of two and 4 of
        // one, so 9 tries, and a success starts again from the longest run.
        for (std::size_t length = log.size() - 1; length >= 1 && !shrunk && budget > 0; --length) {
            for (std::size_t from = 0; from + length <= log.size() && !shrunk && budget > 0; ++from)
                shrunk = tryWithout(from, length);
        }
    }
    return Failure{options.seed, *what, log};
}

} // namespace fuzz
