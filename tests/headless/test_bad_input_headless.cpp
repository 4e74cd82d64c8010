// Bad and unusual input on the in-memory test bed.
#include "behaviour/bad_input_suite.h"
#include "headless/headless_driver.h"

namespace behaviour {
INSTANTIATE_TYPED_TEST_SUITE_P(Headless, BadInput, HeadlessDriverFactory);
}
