// The behaviour suite on the in-memory test bed. It has no auto-repeat: a held key is one press.
#include "behaviour/behaviour_suite.h"
#include "behaviour/held_key_suite.h"
#include "behaviour/presenting_suite.h"
#include "headless/headless_driver.h"

namespace behaviour {
INSTANTIATE_TYPED_TEST_SUITE_P(Headless, Behaviour, HeadlessDriverFactory);
INSTANTIATE_TYPED_TEST_SUITE_P(Headless, HeldKeys, HeadlessDriverFactory);
INSTANTIATE_TYPED_TEST_SUITE_P(Headless, Presenting, HeadlessDriverFactory);
const bool remote = registerRows("Headless", "Remote", remoteRows<HeadlessDriverFactory>());
} // namespace behaviour
