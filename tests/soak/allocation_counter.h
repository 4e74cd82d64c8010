// Counts heap allocations made through operator new in this test program.
#pragma once

#include <cstddef>

namespace soak {
std::size_t allocations();
}
