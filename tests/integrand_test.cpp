// The estimate where the curve e^(-x^2) + sin x crosses the rectangle: exact
// predictions from the grid nodes that the draws pick, and agreement with the
// exact integral at a million draws. Both evaluate the curve in the tests' own
// model of the method (method.hpp), to the last bit, so a program that
// integrates anything else, or rounds otherwise where a node meets the curve,
// fails.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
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

double number(const char* text)
{
    return std::strtod(text, nullptr);
}

struct Rectangle {
    const char* name;
    const char* start;
    const char* end;
    const char* count;
    const char* bound;
};

// The hits among the first draws of the unseeded sequence give the estimate to
// the last digit.
class CurveCrossingTheRectangle : public ::testing::TestWithParam<Rectangle> {};

TEST_P(CurveCrossingTheRectangle, EstimateCountsTheDrawnNodesBelowTheCurve)
{
    const Rectangle& r = GetParam();
    double pp = number(r.start);
    double kp = number(r.end);
    double N = number(r.count);
    double max = number(r.bound);
    auto draws = static_cast<std::size_t>(draws_made(N));
    const double k = hits_among(drawn_nodes(draws), pp, kp, max);
    // Neither all hits nor all misses, or the case shows nothing of the curve.
    ASSERT_GT(k, 0);
    ASSERT_LT(k, static_cast<double>(draws));

    std::string input = std::string(r.start) + "\n" + r.end + "\n" + r.count + "\n" + r.bound + "\n";
    EXPECT_TRUE(delivered(run_calka(input), as_written(estimate(k, N, pp, kp, max))));
}

INSTANTIATE_TEST_SUITE_P(Rectangles, CurveCrossingTheRectangle,
                         ::testing::Values(
                             // Twice past the arrays' capacity. From -2 to about -0.6 the curve is
                             // below 0; it peaks near 1.26.
                             Rectangle{"partly_below_zero", "-2", "1.5", "5000", "1.5"},
                             Rectangle{"bound_above_the_peak", "0.3", "3", "5000", "2"},
                             // The part of the curve above the bound is not counted.
                             Rectangle{"bound_cutting_the_peak", "0.2", "2.5", "5000", "1.1"},
                             // Far from 0 the curve is all but sin x: below 0 up to 2 pi, above it after.
                             Rectangle{"where_the_sine_rules", "3", "9", "5000", "1"},
                             Rectangle{"given_backwards", "2.5", "-1", "5000", "1.3"},
                             // Below, with the GNU C library's generator, a drawn node meets the
                             // curve so nearly that one rounding decides its hit. Here the node
                             // rounded once, as a fused multiply-add would, lies on the other side.
                             Rectangle{"node_rounded_twice", "-4", "1", "2500", "1"},
                             // Here the node as a + j * (0.01 * (b - a)), or as a + j * (b - a) / 100.
                             Rectangle{"node_in_its_own_order", "-4", "1", "200000", "0.46272544665756032"},
                             // Here the curve with e^(-x^2) as 1 / e^(x^2).
                             Rectangle{"exponential_of_the_negated_square", "-4", "1", "200000", "0.54180809748803194"},
                             // Here the curve with its exponential in single precision.
                             Rectangle{"exponential_in_double", "0", "2", "20000", "1.0383906135042404"},
                             // A subnormal width: hits / count times the width is subnormal, with
                             // few bits, which the bound then scales up; another order gives other
                             // digits.
                             Rectangle{"estimate_from_left_to_right", "0", "1e-320", "2500", "1e300"}),
                         ::testing::PrintToStringParamName());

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
