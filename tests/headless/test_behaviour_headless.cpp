// The behaviour suite on the in-memory test bed.
#include "behaviour/behaviour_suite.h"
#include "headless/headless_driver.h"

namespace behaviour {
INSTANTIATE_TYPED_TEST_SUITE_P(Headless, Behaviour, HeadlessDriverFactory);
}
