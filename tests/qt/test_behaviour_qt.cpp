// The behaviour suite on real Qt widgets.
#include "behaviour/bad_input_suite.h"
#include "behaviour/behaviour_suite.h"
#include "behaviour/held_key_suite.h"
#include "behaviour/presenting_suite.h"
#include "qt_driver.h"

namespace behaviour {
INSTANTIATE_TYPED_TEST_SUITE_P(Qt, Behaviour, QtDriverFactory);
INSTANTIATE_TYPED_TEST_SUITE_P(Qt, BadInput, QtDriverFactory);
INSTANTIATE_TYPED_TEST_SUITE_P(Qt, HeldKeys, QtDriverFactory);
INSTANTIATE_TYPED_TEST_SUITE_P(Qt, Presenting, QtDriverFactory);
} // namespace behaviour
