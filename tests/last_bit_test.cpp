// Values, nodes and counts that calka must get right to the last bit: every
// number of the token table read to its last bit (read_value.hpp), counts a
// hair above a whole number, which make one draw more, and rectangles where a
// drawn node meets the curve so nearly that one rounding decides its hit. The
// hits are predicted from the grid nodes that the draws pick, in the tests'
// own model of the method (method.hpp), so a program that integrates anything
// else, or rounds otherwise where a node meets the curve, fails.

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "calka.hpp"
#include "dialogue.hpp"
#include "method.hpp"
#include "read_value.hpp"
#include "rows.hpp"
#include "tokens.hpp"
#include "unseeded_rand.hpp"

namespace {

using rows::operator<<;

// Each number of the table, read to its last bit, in one run each.
TEST(TokenTable, EveryNumberIsReadToItsLastBit)
{
    for (const Token& token : kTokens) {
        if (token.number) {
            EXPECT_TRUE(read_as(token.text.whole(), token.value)) << token.name;
        }
    }
}

// With the answers 0, 1 and 0.5 around it, every draw is a hit.
class CountNearAWholeNumber : public ::testing::TestWithParam<Count> {};

TEST_P(CountNearAWholeNumber, MakesTheDrawsOfItsNearestDouble)
{
    const Count& count = GetParam();
    const double N = count.value;
    const auto hits = static_cast<double>(draws_made(N));
    EXPECT_TRUE(delivered(run_calka("0 1 " + count.text.whole() + " 0.5\n"), as_written(estimate(hits, N, 0, 1, 0.5))));
}

INSTANTIATE_TEST_SUITE_P(Counts, CountNearAWholeNumber, ::testing::ValuesIn(kCounts),
                         ::testing::PrintToStringParamName());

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

}  // namespace
