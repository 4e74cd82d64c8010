// The behaviour suite on real Qt widgets.
#include "behaviour/bad_input_suite.h"
#include "behaviour/behaviour_suite.h"
#include "behaviour/held_key_suite.h"
#include "behaviour/input_policy_suite.h"
#include "behaviour/presenting_suite.h"
#include "qt_driver.h"

#include <cstdlib>
#include <string_view>

namespace behaviour {
INSTANTIATE_TYPED_TEST_SUITE_P(Qt, Behaviour, QtDriverFactory);
const bool badInput = registerRows<QtDriverFactory>("Qt", badInputTable());
// X11 pastes its selection with the middle button; the offscreen platform that runs these tests
// has no selection, so those rows run on an X display (qt.pastes_on_x11).
bool onX11() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    return platform != nullptr && std::string_view(platform) == "xcb";
}
const bool inputPolicy = registerRows<QtDriverFactory>(
    "Qt", onX11() ? inputPolicyTable({.all = {PastePath::MiddleClick},
                                      .names = {PastePath::MiddleClick},
                                      .amounts = {PastePath::MiddleClick}})
                  : inputPolicyTable({.all = {PastePath::Keys, PastePath::Menu, PastePath::Drop},
                                      .names = {PastePath::Keys, PastePath::Menu, PastePath::Drop},
                                      .amounts = {PastePath::Keys, PastePath::Menu}}));
INSTANTIATE_TYPED_TEST_SUITE_P(Qt, HeldKeys, QtDriverFactory);
INSTANTIATE_TYPED_TEST_SUITE_P(Qt, Presenting, QtDriverFactory);
const bool remote = registerRows("Qt", "Remote", remoteRows<QtDriverFactory>());
} // namespace behaviour
