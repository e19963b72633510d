// More draws than 32 bits can count: 2^32 + 1 draws, every one a hit, so that
// an index or a hit counter of 32 bits wraps, overflows or never ends, where
// the estimate must be exactly the rectangle's area. It takes minutes, so it
// is a suite of its own, which only the test preset long runs.

#include <chrono>

#include <gtest/gtest.h>

#include "calka.hpp"
#include "dialogue.hpp"

namespace {

// About three minutes here; an index that wraps never ends.
constexpr std::chrono::milliseconds kLongDeadline = std::chrono::minutes(15);

TEST(Long, MoreDrawsThanThirtyTwoBitsCount)
{
    // On [0, 1] the curve is at least 1, so with this bound every draw is a hit.
    EXPECT_TRUE(delivered(run_calka("0 1 4294967297 0.5\n", kLongDeadline), "0.5"));
}

}  // namespace
