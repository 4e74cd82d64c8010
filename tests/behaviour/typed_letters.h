// Letters typed with real key events from outside the program, on the keyboard of its users (the
// Slovak layout with its dead keys, and a spare key that carries two letters, set on the display
// before the program starts: scripts/lib/slovak_keyboard.sh), into the first winner's name and
// town and the second winner's name, and read back as the fields show them. The same cases for
// every front end; each sends them as its platform's keyboards and on-screen keyboards do.
#pragma once

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace behaviour::letters {

enum class Path {
    // Each character sent as itself, with no key of the keyboard: SendInput's KEYEVENTF_UNICODE
    // (VK_PACKET) on Windows, as on-screen keyboards, remote desktops and password managers send
    // it. X has no such input: there an on-screen keyboard puts each letter the keyboard lacks
    // on a free key while the program runs, and types it there.
    CharactersWithoutKeys,
    // The keyboard's own keys: the Slovak layout's letters, its dead keys (caron and acute) with
    // a letter for the letters it has no key for, and the spare key with two letters.
    KeyboardKeys,
};

inline constexpr std::array<const char*, 3> fields{"Edit1", "Edit2", "Edit3"};

struct Case {
    const char* name;
    Path path;
    std::array<const char*, 3> texts; // for the three fields, in order
};

inline constexpr Case cases[]{
    // The letters that got lost: "Ď" composed with the caron in the name, "š" a key of its own
    // in the town, "Ď" composed again in the next field.
    {"NameAndTownOfTheReport", Path::KeyboardKeys, {"Tom & Ďuro", "Košice", "Ďurišová"}},
    // Letters composed with dead keys in every field: capitals and small letters, caron and acute.
    {"DeadKeysInEveryField", Path::KeyboardKeys, {"Ďoďo Vĺčko", "Tŕnie", "Óndrej Ľaľo"}},
    // Two different letters on one key (ř, and ě with Shift), one of them in each field.
    {"TwoLettersOnOneKey", Path::KeyboardKeys, {"Dvořák", "Děčín", "Jiří"}},
    {"CharactersWithoutKeys", Path::CharactersWithoutKeys, {"Tom & Ďuro", "Košice", "Ďurišová"}},
};

inline void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// What is typed, in order: a text, or "+" and a key's name (xdotool's). Typing replaces a field's
// whole text: the focus selects it as it arrives.
inline std::vector<std::string> tokens(const Case& c) {
    return {c.texts[0], "+Tab", c.texts[1], "+Tab", "+Tab", c.texts[2]};
}

// The key that ends what is typed: no control acts on it, and once its release has reached the
// program, so has every key before it.
inline constexpr const char* lastKey = "F12";

// The program and arguments that type the tokens from outside, then the last key, on an X display
// that has the keyboard: through the keyboard's keys, or as xdotool types letters it has no key
// for.
inline std::vector<std::string> typingCommand(Path path, const std::vector<std::string>& typed) {
    std::vector<std::string> command{"/bin/bash",
                                     KALMISENO_SOURCE_DIR "/scripts/lib/slovak_keyboard.sh",
                                     path == Path::KeyboardKeys ? "type" : "type-characters"};
    command.insert(command.end(), typed.begin(), typed.end());
    command.push_back(std::string("+") + lastKey);
    return command;
}

} // namespace behaviour::letters
