// The behaviour suite on real Win32 controls, driven through real input messages.
#include "behaviour/behaviour_suite.h"
#include "win32_driver.h"

namespace behaviour {
INSTANTIATE_TYPED_TEST_SUITE_P(Win32, Behaviour, Win32DriverFactory);
}
