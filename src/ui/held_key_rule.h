// A held key is one press, the rule both front ends keep; each only translates its key events.
//
// The press acts on whatever has the focus when the key goes down; the keyboard's auto-repeat of
// it acts on nothing, wherever the focus moves meanwhile (into the message box and out of it
// again), so that a held Enter presses a button once. Typing in a text field is never held back:
// a character there is the user's, however it comes (a key of its own, a dead key and a letter
// composed, a key that carries several letters, an on-screen keyboard or an input method that
// sends characters with no key at all), and a held letter or arrow repeats as in any field.
//
// A repeat is told from a new press by the rule's own record of presses and releases, not by what
// the system says of the key's previous state, which can be wrong: Wine under X gives every letter
// composed with a dead key one virtual key and sends no release for it, so that from the second
// such letter on the key reads as held down already.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace ui {

class HeldKeyRule {
public:
    struct KeyDown {
        std::uint32_t key;    // the physical key, as the front end names it (never a modifier)
        std::uint32_t timeMs; // the event's time in milliseconds, as the system stamps it
        bool typing;          // it types or edits in the text field that has the focus
        bool saidRepeated;    // the system calls it a repeat of a key already down
        friend bool operator==(const KeyDown&, const KeyDown&) = default;
    };

    // Whether the key-down may act. Asked again about the same event (a toolkit may deliver one
    // key twice, to a shortcut check and then to the window), it answers the same.
    bool acts(const KeyDown& down);
    void released(std::uint32_t key);
    // The program got the keyboard back from another one, which had the releases of the keys let
    // go of meanwhile: every key that the keyboard no longer holds down is up, but for repeats
    // already on their way. Without this, the next press of such a key, soon after, counted as a
    // repeat and did nothing.
    void keyboardReturned(const std::function<bool(std::uint32_t key)>& stillDown);

private:
    struct Held {
        std::uint32_t key;
        std::uint32_t lastSeenMs; // its press or its latest repeat
        // The keyboard came back without it down: only a repeat at the keyboard's rate still
        // counts as one, and a later press is a new one.
        bool upOnReturn = false;
    };
    bool isRepeat(const KeyDown& down);

    std::vector<Held> held_;
    std::optional<KeyDown> lastAsked_;
    bool lastAnswer_ = true;
};

} // namespace ui
