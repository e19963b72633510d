// Exact estimates predicted from the grid. Every coordinate is one of 101
// nodes picked by one generator value modulo 101, so where the curve is known
// at every node the test can tell each draw's hit or miss from its own copy of
// the generator's unseeded sequence:
// - On [0, 1] the curve e^(-x^2) + sin x is at least 1 and touches 1 only at
//   x = 0, where it is exactly 1, so with bound 1 (top node y = 1) a draw
//   misses only on the node (0, 1), and only because a point on the curve is
//   not a hit.
// - On [0, 1e-300] the curve is exactly 1 at every node (x * x underflows and
//   1 + sin x rounds to 1), so a draw misses exactly when its ordinate node is
//   1 or above. With the bound 1 / 0.57 below, node 57, (57 * 0.01) * bound,
//   is exactly 1: those draws lie on the curve and miss.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calka.hpp"
#include "dialogue.hpp"
#include "method.hpp"
#include "rows.hpp"
#include "unseeded_rand.hpp"

namespace {

using rows::operator<<;

constexpr int kLastNode = kNodes - 1;
constexpr int kAnyNode = -1;

struct Grid {
    const char* name;
    const char* start;  // the answers, as typed
    const char* end;
    const char* bound;
    int miss_column;      // the abscissa node where the curve is 1, or kAnyNode for all
    int lowest_miss_row;  // the first ordinate node at 1 or above
};

class GridWhereTheCurveIsKnown : public ::testing::TestWithParam<Grid> {
protected:
    // The most draws that a count below makes, all replayed.
    static constexpr std::int64_t kDraws = 1000000;

    static bool is_miss(const Grid& grid, const std::vector<int>& nodes, std::int64_t draw)
    {
        auto at = static_cast<std::size_t>(2 * draw);
        int column = nodes[at];
        int row = nodes[at + 1];
        return (grid.miss_column == kAnyNode || column == grid.miss_column) && row >= grid.lowest_miss_row;
    }

    // Draws among the first `draws` that miss.
    static std::int64_t misses(const Grid& grid, const std::vector<int>& nodes, std::int64_t draws)
    {
        std::int64_t n = 0;
        for (std::int64_t i = 0; i < draws; ++i)
            n += is_miss(grid, nodes, i) ? 1 : 0;
        return n;
    }

    static std::int64_t first_miss(const Grid& grid, const std::vector<int>& nodes)
    {
        for (std::int64_t i = 0; i < kDraws; ++i)
            if (is_miss(grid, nodes, i))
                return i;
        return -1;
    }
};

TEST_P(GridWhereTheCurveIsKnown, ExactlyTheDrawsNotBelowTheCurveMiss)
{
    const Grid& grid = GetParam();
    const std::vector<int> nodes = drawn_nodes(kDraws);
    std::int64_t first = first_miss(grid, nodes);
    ASSERT_GE(first, 0) << "the sequence never misses; the test cannot tell a miss";
    ASSERT_GT(misses(grid, nodes, kDraws), 1);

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
    const double pp = std::strtod(grid.start, nullptr);
    const double kp = std::strtod(grid.end, nullptr);
    const double max = std::strtod(grid.bound, nullptr);
    // The premise: the ordinate nodes from lowest_miss_row up are at 1 or
    // above, and those below it under 1.
    ASSERT_GE(node(grid.lowest_miss_row, 0, max), 1.0);
    ASSERT_LT(node(grid.lowest_miss_row - 1, 0, max), 1.0);
    for (const Count& count : counts) {
        SCOPED_TRACE("count " + count.typed);
        if (count.value < 1)
            continue;
        std::int64_t draws = draws_made(count.value);
        auto k = static_cast<double>(draws - misses(grid, nodes, draws));
        std::string input = std::string(grid.start) + " " + grid.end + " " + count.typed + " " + grid.bound + "\n";
        EXPECT_TRUE(delivered(run_calka(input), as_written(estimate(k, count.value, pp, kp, max))));
    }
}

INSTANTIATE_TEST_SUITE_P(Grids, GridWhereTheCurveIsKnown,
                         ::testing::Values(Grid{"forward", "0", "1", "1", 0, kLastNode},
                                           // From 1 down to 0: the last node is x = 0.
                                           Grid{"reversed", "1", "0", "1", kLastNode, kLastNode},
                                           Grid{"flat_curve_on_a_node", "0", "1e-300", "1.7543859649122806", kAnyNode,
                                                57}),
                         ::testing::PrintToStringParamName());

}  // namespace
