// Everything a user can see of the program at one moment, read through a behaviour driver.
#pragma once

#include "behaviour/driver.h"

#include <array>
#include <string>

namespace fuzz {

struct Observation {
    std::string page;
    bool backShown = false;
    bool backEnabled = false;
    bool nextShown = false;
    bool nextEnabled = false;
    bool drawShown = false;
    bool drawEnabled = false;
    std::string drawCaption;
    std::array<std::string, 3> lines;
    bool congratulation = false;
    bool racing = false;
    std::string number;
    std::string focused;
    // The winners page as typed: name, town and amount text of each row.
    std::array<std::string, 3> names;
    std::array<std::string, 3> towns;
    std::array<std::string, 3> amounts;

    friend bool operator==(const Observation&, const Observation&) = default;
};

Observation observe(const behaviour::Driver& driver);

// One line per field, for failure messages.
std::string describe(const Observation& observation);

} // namespace fuzz
