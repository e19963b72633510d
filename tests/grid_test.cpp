// Exact estimates predicted from the grid. Every coordinate is one of 101
// nodes picked by one generator value modulo 101. On [0, 1] the curve
// e^(-x^2) + sin x is at least 1 and touches 1 only at x = 0, where it is
// exactly 1, so with bound 1 (top node y = 1) a draw misses only when it lands
// on the node (0, 1), and only because a point on the curve is not a hit. The
// test finds those draws in its own copy of the generator's unseeded sequence.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calka_process.hpp"
#include "case_name.hpp"
#include "dialogue.hpp"
#include "unseeded_rand.hpp"

namespace {

constexpr int kLastNode = kNodes - 1;
constexpr std::int64_t kMostDraws = 1000000;

struct Interval {
    const char* name;
    const char* ends;  // as typed
    double width;      // end minus start
    int zero_node;     // the abscissa node that lands on x = 0
};

void PrintTo(const Interval& interval, std::ostream* os)
{
    *os << interval.name;
}

class GridOnUnitInterval : public ::testing::TestWithParam<Interval> {
protected:
    static void SetUpTestSuite() { values_ = unseeded_values(2 * kMostDraws); }

    static bool is_miss(std::int64_t draw, int zero_node)
    {
        auto at = static_cast<std::size_t>(2 * draw);
        return values_[at] % kNodes == zero_node && values_[at + 1] % kNodes == kLastNode;
    }

    // Draws among the first `draws` that land on (0, 1).
    static std::int64_t misses(std::int64_t draws, int zero_node)
    {
        std::int64_t n = 0;
        for (std::int64_t i = 0; i < draws; ++i)
            if (is_miss(i, zero_node))
                ++n;
        return n;
    }

    static std::int64_t first_miss(int zero_node)
    {
        for (std::int64_t i = 0; i < kMostDraws; ++i)
            if (is_miss(i, zero_node))
                return i;
        return -1;
    }

    static std::vector<int> values_;
};

std::vector<int> GridOnUnitInterval::values_;

TEST_P(GridOnUnitInterval, OnlyDrawsOnTheCurveAtZeroMiss)
{
    const Interval& interval = GetParam();
    std::int64_t first = first_miss(interval.zero_node);
    ASSERT_GE(first, 0) << "the sequence never hits the node; the test cannot tell a miss";
    ASSERT_GT(misses(kMostDraws, interval.zero_node), 1);

    struct Count {
        std::string typed;
        double value;
    };
    std::vector<Count> counts = {
        {"1", 1},
        {std::to_string(first), static_cast<double>(first)},          // just before the first miss
        {std::to_string(first + 1), static_cast<double>(first + 1)},  // the first miss included
        {"2500", 2500},                                               // the arrays exactly full
        {"2501", 2501},                                               // one draw past them
        {"2500.5", 2500.5},                                           // 2501 draws
        {"1e6", 1e6},                                                 // far beyond the arrays, all counted
    };
    for (const Count& count : counts) {
        SCOPED_TRACE("count " + count.typed);
        if (count.value < 1)
            continue;
        auto draws = static_cast<std::int64_t>(std::ceil(count.value));
        double k = static_cast<double>(draws - misses(draws, interval.zero_node));
        // The bound is 1.
        EXPECT_TRUE(delivered(run_calka(std::string(interval.ends) + " " + count.typed + " 1\n"),
                              as_written(k / count.value * interval.width)));
    }
}

INSTANTIATE_TEST_SUITE_P(Intervals, GridOnUnitInterval,
                         ::testing::Values(Interval{"forward", "0 1", 1.0, 0},
                                           // From 1 down to 0: the last node is x = 0.
                                           Interval{"reversed", "1 0", -1.0, kLastNode}),
                         CaseName());

}  // namespace
