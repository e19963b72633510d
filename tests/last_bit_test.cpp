// Values, nodes and counts that calka must get right to the last bit: every
// number of the token table read to its last bit (read_value.hpp), counts a
// hair above a whole number, which make one draw more, and rectangles where a
// drawn node meets the curve so nearly that one rounding decides its hit. The
// hits are predicted from the grid nodes that the draws pick, in the tests'
// own model of the method (method.hpp), so a program that integrates anything
// else, or rounds otherwise where a node meets the curve, fails. Last, the
// platform's own last bit, which tells platforms apart.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calka.hpp"
#include "dialogue.hpp"
#include "families.hpp"
#include "method.hpp"
#include "read_value.hpp"
#include "rows.hpp"
#include "text.hpp"
#include "tokens.hpp"
#include "unseeded_rand.hpp"

namespace {

using rows::operator<<;

// Each number of the table, read to its last bit, in one run each.
TEST(TokenTable, EveryNumberIsReadToItsLastBit)
{
    for (const Token& token : tokens()) {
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

INSTANTIATE_TEST_SUITE_P(Counts, CountNearAWholeNumber, ::testing::ValuesIn(counts()),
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

// The platform's own last bit: the build under test must count, in each row of
// the family table that its generator meets, the hit that its family does.
// Which family a build is in follows from the platform that its platform.txt
// names.

// The rows of the generator that `calka` draws from, each run by `calka`, must
// count the hits of `family`.
void counts_as(Family family, const Launch& calka)
{
    const std::vector<int> nodes = drawn_nodes(1);
    int met = 0;
    for (const FamilyRow& row : kFamilyRows) {
        const double width = std::strtod(row.width, nullptr);
        const double bound = std::strtod(row.bound, nullptr);
        // The draw's node must lie within an ulp of the curve here, or the row
        // is another generator's.
        const double y = node(nodes[1], 0, bound);
        if (std::fabs(curve(node(nodes[0], 0, width)) - y) > std::nextafter(y, HUGE_VAL) - y)
            continue;
        ++met;
        const bool hit = row.hit_in.count(family) != 0;
        EXPECT_TRUE(delivered(run_program(calka, std::string("0 ") + row.width + " 1 " + row.bound + "\n"),
                              as_written(hit ? width * bound : 0.0)))
            << "width " << row.width << ", bound " << row.bound << ", on " << platform_fact("platform");
    }
    EXPECT_GT(met, 0) << "no row's draw meets the curve with this generator";
}

TEST(Platform, CountsTheHitsThatItsFamilysLastBitGives)
{
    const std::string& platform = platform_fact("platform");
    const std::optional<Family> family = family_of(platform);
    ASSERT_TRUE(family.has_value())
        << "the platform " << ::testing::PrintToString(platform)
        << " is in no family of tests/families.hpp: add it to family_of() there, in the family whose hits it "
           "counts in every row; where it counts those of none, it is a family of its own, and needs a row that "
           "tells it apart (CONTRIBUTING.md, Porting)";
    counts_as(*family, calka_launch());
}

// The helper that finds rows for the family table: at the bound it gives, the
// first draw lands on the curve as this platform computes it, a miss, and at
// the next double below it, under the curve, a hit. So on every platform, at
// widths whatever the rows are.
TEST(Platform, TheFirstDrawLandsOnTheCurveAtTheBoundThatFirstDrawFinds)
{
    const char* const widths[] = {"0.5", "1", "2.25", "7", "24.5"};
    std::string asked;
    for (const char* typed : widths)
        asked += std::string(typed) + "\n";
    Outcome found = run_program(through_the_launcher(beside_calka("first_draw")), asked);
    ASSERT_TRUE(found.exited_with(0)) << describe_ending(found) << ": " << found.err;
    std::istringstream lines(found.out);
    for (const char* typed : widths) {
        std::string w;
        std::string x;
        std::string fx;
        double bound = 0;
        ASSERT_TRUE(lines >> w >> x >> fx >> bound) << "no line for the width " << typed << " in " << found.out;
        const double width = std::strtod(w.c_str(), nullptr);
        const double below = std::nextafter(bound, -HUGE_VAL);
        EXPECT_TRUE(delivered(run_calka("0 " + w + " 1 " + in_17_digits(bound) + "\n"),
                              as_written(estimate(0, 1, 0, width, bound))))
            << "width " << w;
        EXPECT_TRUE(delivered(run_calka("0 " + w + " 1 " + in_17_digits(below) + "\n"),
                              as_written(estimate(1, 1, 0, width, below))))
            << "width " << w;
    }
}

// Told that the processor has neither FMA nor AVX2, glibc on x86-64 takes the
// unfused exp and sin, whatever the processor has.
TEST(Platform, OnX86_64LinuxTheFamilyFollowsTheProcessor)
{
    if (platform_fact("platform") != "Linux-x86_64")
        GTEST_SKIP() << "glibc picks its exp and sin by the processor on x86-64 Linux alone, and this is "
                     << platform_fact("platform");
    const Launch calka = calka_launch();
    Launch without_fma;
    without_fma.program = "env";
    without_fma.args = {"GLIBC_TUNABLES=glibc.cpu.hwcaps=-AVX2,-FMA,-FMA4", calka.program};
    without_fma.args.insert(without_fma.args.end(), calka.args.begin(), calka.args.end());
    counts_as(Family::unfused, without_fma);
}

// The C library's rand() gives the values from 0 to one below a power of two,
// whose odds modulo 101 doc/accuracy.md works out: 2^31 of them in glibc,
// 32768 in the Windows C runtime's.
TEST(Platform, RandGivesTheValuesOfItsCLibrary)
{
    const std::string& platform = platform_fact("platform");
    const bool windows = starts_with(platform, "Windows-");
    ASSERT_TRUE(windows || starts_with(platform, "Linux-"))
        << "no C library known for the platform " << ::testing::PrintToString(platform)
        << ": add its rand()'s range here";
    const long long values = windows ? 32768 : 2147483648LL;
    const std::vector<int>& drawn = unseeded_values(100000);
    const long long highest = *std::max_element(drawn.begin(), drawn.end());
    EXPECT_LT(highest, values);
    EXPECT_GT(highest, values - values / 1000) << "100,000 values almost surely reach this high";
}

}  // namespace
