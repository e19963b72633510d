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
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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

// The maths library's last bit is the platform's: where a drawn node meets
// the curve so nearly that the last bit of e^(-x^2) + sin x decides its hit,
// platforms count it otherwise. Over 2 million abscissae, f's bits fall into
// five families, and each row below is one draw that tells its families apart:
// the build under test must count the hit that its family does. Which family a
// build is in follows from the platform that its platform.txt names.

enum Family {
    fused,    // x86-64 with FMA, 64-bit ARM, POWER, RISC-V, IBM Z
    unfused,  // x86-64 without FMA, 32-bit ARM with hardware floating point, MIPS
    x87,      // 32-bit x86, whose glibc computes exp with the x87
    soft,     // 32-bit ARM with software floating point, with a sin of its own
    windows,  // the Windows C runtime's
};

// glibc picks its exp and sin on x86-64 by the processor: with FMA and AVX2,
// the fused ones.
Family x86_64_family()
{
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line) && line.rfind("flags", 0) != 0) {
    }
    std::istringstream flags(line);
    std::set<std::string> has;
    for (std::string flag; flags >> flag;)
        has.insert(flag);
    return has.count("fma") != 0 && has.count("avx2") != 0 ? fused : unfused;
}

bool family_of(const std::string& platform, Family& family)
{
    if (platform == "Linux-x86_64")
        family = x86_64_family();
    else if (platform == "Linux-aarch64" || platform == "Linux-ppc64le" || platform == "Linux-riscv64" ||
             platform == "Linux-s390x")
        family = fused;
    else if (platform == "Linux-armv7" || platform == "Linux-mips64")
        family = unfused;
    else if (platform == "Linux-i686")
        family = x87;
    else if (platform == "Linux-arm")
        family = soft;
    else if (platform == "Windows-x86_64")
        family = windows;
    else
        return false;
    return true;
}

// One draw on [0, width] up to the bound, answered in 17 digits.
struct Row {
    const char* width;
    const char* bound;
    std::set<Family> hit_in;
};

// Each row's draw lands on the curve with one generator, glibc's or Windows's,
// so each build meets the rows of its generator.
const Row kRows[] = {
    {"0.66810793934070356", "3.6484073202534266", {fused, x87}},
    {"1.0216172979343145", "3.8117602495661704", {fused, unfused, soft}},
    {"24.543751550581678", "3.1249999994440887", {fused, unfused, x87}},
    {"7.0013547661881228", "0.31528797241129336", {}},
};

// The rows of the generator that `calka` draws from, each run by `calka`, must
// count the hits of `family`.
void counts_as(Family family, const Launch& calka)
{
    const std::vector<int> nodes = drawn_nodes(1);
    int met = 0;
    for (const Row& row : kRows) {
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
    Family family = fused;
    const std::string& platform = platform_fact("platform");
    if (!family_of(platform, family))
        GTEST_SKIP() << "the family of the platform " << ::testing::PrintToString(platform) << " is not known";
    counts_as(family, calka_launch());
}

// Told that the processor has neither FMA nor AVX2, glibc on x86-64 takes the
// unfused exp and sin, whatever the processor has.
TEST(Platform, OnX86_64LinuxTheFamilyFollowsTheProcessor)
{
    if (platform_fact("platform") != "Linux-x86_64" || !launcher().empty())
        GTEST_SKIP() << "not calka for x86-64 Linux, run as it is";
    Launch without_fma;
    without_fma.program = "env";
    without_fma.args = {"GLIBC_TUNABLES=glibc.cpu.hwcaps=-AVX2,-FMA,-FMA4", calka_under_test()};
    counts_as(unfused, without_fma);
}

// The Windows C runtime's rand() gives the 32768 values from 0 to 32767,
// whose odds modulo 101 doc/accuracy.md works out.
TEST(Platform, WindowsRandGivesTheValuesBelow32768)
{
    Family family = fused;
    if (!family_of(platform_fact("platform"), family) || family != windows)
        GTEST_SKIP() << "not the Windows C runtime's rand()";
    const std::vector<int>& values = unseeded_values(100000);
    const int highest = *std::max_element(values.begin(), values.end());
    EXPECT_LT(highest, 32768);
    EXPECT_GT(highest, 32700) << "100,000 values of 32768 almost surely reach this high";
}

}  // namespace
