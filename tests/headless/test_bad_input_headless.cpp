// Bad and unusual input on the in-memory test bed.
#include "behaviour/bad_input_suite.h"
#include "behaviour/input_policy_suite.h"
#include "headless/headless_driver.h"

namespace behaviour {
// The initializer exists for its side effect: it registers the table's rows before main starts.
const bool badInput = registerRows<HeadlessDriverFactory>("Headless", badInputTable());
// Every list names all four paths, since this driver treats them alike; leaving one out would drop
// it from that list's expectations.
const bool inputPolicy = registerRows<HeadlessDriverFactory>(
    "Headless", inputPolicyTable(
                    {{PastePath::Keys, PastePath::Menu, PastePath::MiddleClick, PastePath::Drop},
                     {PastePath::Keys, PastePath::Menu, PastePath::MiddleClick, PastePath::Drop},
                     {PastePath::Keys, PastePath::Menu, PastePath::MiddleClick, PastePath::Drop}}));
} // namespace behaviour
