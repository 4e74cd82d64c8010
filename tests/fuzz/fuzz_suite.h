// The seeded random user against the reference model: written once; each front end instantiates
// it with its budget, one type for each share of the seeds that should be a test of its own:
//
//   INSTANTIATE_TYPED_TEST_SUITE_P(Qt, Fuzz, QtFuzz);
//
// A budget type has:
//   static std::unique_ptr<behaviour::Driver> create();  a fresh program
//   static constexpr std::uint64_t firstSeed, seeds;      seeds firstSeed .. firstSeed + seeds - 1
//   static constexpr int events;                          events played for each seed
// A failure prints its seed and the shortest list of events found that still fails.
#pragma once

#include "fuzz/fuzzer.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace fuzz {

template <class Budget> class Fuzz : public ::testing::Test {};

TYPED_TEST_SUITE_P(Fuzz);

TYPED_TEST_P(Fuzz, RandomUserAgreesWithTheModel) {
    using Budget = TypeParam;
    const DriverFactory create = [] { return Budget::create(); };
    for (std::uint64_t seed = Budget::firstSeed; seed < Budget::firstSeed + Budget::seeds; ++seed) {
        const auto failure = run(create, {.seed = seed, .events = Budget::events});
        ASSERT_FALSE(failure) << failure->report();
    }
}

REGISTER_TYPED_TEST_SUITE_P(Fuzz, RandomUserAgreesWithTheModel);

} // namespace fuzz
