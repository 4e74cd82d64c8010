// The behaviour suite, the bad-input table and presenting on real Win32 controls, driven through
// real input messages.
#include "win32_driver.h"

#include "behaviour/bad_input_suite.h"
#include "behaviour/behaviour_suite.h"
#include "behaviour/held_key_suite.h"
#include "behaviour/input_policy_suite.h"
#include "behaviour/presenting_suite.h"

namespace behaviour {
INSTANTIATE_TYPED_TEST_SUITE_P(Win32, Behaviour, Win32DriverFactory);
const bool badInput = registerRows<Win32DriverFactory>("Win32", badInputTable());
const bool inputPolicy = registerRows<Win32DriverFactory>(
    "Win32", inputPolicyTable({.all = {PastePath::Keys, PastePath::Menu},
                               .names = {PastePath::Keys, PastePath::Menu},
                               .amounts = {PastePath::Keys, PastePath::Menu}}));
INSTANTIATE_TYPED_TEST_SUITE_P(Win32, HeldKeys, Win32DriverFactory);
INSTANTIATE_TYPED_TEST_SUITE_P(Win32, Presenting, Win32DriverFactory);
const bool remote = registerRows("Win32", "Remote", remoteRows<Win32DriverFactory>());
} // namespace behaviour
