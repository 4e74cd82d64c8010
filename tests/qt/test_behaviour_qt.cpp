// The behaviour suite on real Qt widgets.
#include "behaviour/behaviour_suite.h"
#include "qt_driver.h"

namespace behaviour {
INSTANTIATE_TYPED_TEST_SUITE_P(Qt, Behaviour, QtDriverFactory);
}
