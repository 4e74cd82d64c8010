// What a screen reader is told while the draw runs, press by press: nothing at any tick of the
// racing number, one name change for each winner revealed, and the congratulation shown once,
// at the end. Counts are totals since the draw page opened; each front end's test listens in its
// own platform's way.
#pragma once

#include <array>

namespace behaviour {

struct AnnouncementStep {
    const char* what;
    int ticks;       // ticks of the racing number after pressing Draw
    int nameChanges; // name changes of the page's texts heard so far
    int shows;       // texts shown so far
};

inline constexpr std::array<AnnouncementStep, 6> announcementSteps{{{"racing", 50, 0, 0},
                                                                    {"stop 1", 0, 1, 0},
                                                                    {"racing 2", 50, 1, 0},
                                                                    {"stop 2", 0, 2, 0},
                                                                    {"racing 3", 50, 2, 0},
                                                                    {"stop 3", 0, 3, 1}}};

} // namespace behaviour
