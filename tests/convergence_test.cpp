// The estimate where the curve e^(-x^2) + sin x crosses the rectangle, at a
// million draws: near the share of the grid's nodes below the curve, which the
// tests' model of the method counts (method.hpp), and that share near the
// exact integral, so a program that integrates anything else fails.

#include <cmath>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "calka.hpp"
#include "dialogue.hpp"
#include "method.hpp"
#include "rows.hpp"

namespace {

using rows::operator<<;

struct Span {
    const char* name;
    double start;
    double end;
    double bound;
};

// Where the curve lies between 0 and the bound, a million draws must land
// near the share of grid nodes below the curve, and that share near the
// exact integral: the check a user makes of the program's whole purpose.
class ConvergesToTheIntegral : public ::testing::TestWithParam<Span> {};

TEST_P(ConvergesToTheIntegral, MillionDrawsAgreeWithTheExactIntegral)
{
    const Span& s = GetParam();
    const double width = s.end - s.start;
    const double area = width * s.bound;

    // The premise: 0 <= f < bound on the whole interval.
    for (int step = 0; step <= 10000; ++step) {
        double f = curve(s.start + step * width / 10000);
        ASSERT_GE(f, 0);
        ASSERT_LT(f, s.bound);
    }

    // What the draws estimate: the share of all 101 x 101 nodes below the
    // curve, times the rectangle.
    const double share = static_cast<double>(hits_on_the_grid(s.start, s.end, s.bound)) / (kNodes * kNodes);
    const double expected = share * area;

    // A node stands for a cell of 1/101 of the width and of the bound, and
    // counting nodes puts the curve off by less than a cell in each column:
    // the grid's bias is below one row of cells.
    ASSERT_LE(std::fabs(expected - exact_integral(s.start, s.end)), area / kNodes)
        << "grid expectation " << expected << ", exact integral " << exact_integral(s.start, s.end);

    constexpr double kDraws = 1e6;
    std::ostringstream input;
    input.precision(17);
    input << s.start << ' ' << s.end << ' ' << kDraws << ' ' << s.bound << '\n';
    std::string result;
    ASSERT_TRUE(answered(run_calka(input.str()), result));
    char* end = nullptr;
    const double calka = std::strtod(result.c_str(), &end);
    ASSERT_EQ(end, result.c_str() + result.size()) << "result: " << result;

    const double standard_error = area * std::sqrt(share * (1 - share) / kDraws);
    EXPECT_LE(std::fabs(calka - expected), 5 * standard_error)
        << "estimate " << calka << ", grid expectation " << expected << ", standard error " << standard_error;
}

INSTANTIATE_TEST_SUITE_P(Spans, ConvergesToTheIntegral,
                         ::testing::Values(Span{"from_0_to_2", 0, 2, 1.3},
                                           Span{"from_minus_0_6_to_2_8", -0.6, 2.8, 1.5},
                                           Span{"from_0_5_to_3", 0.5, 3, 1.3},
                                           Span{"from_0_2_to_3_high_bound", 0.2, 3, 2}),
                         ::testing::PrintToStringParamName());

}  // namespace
