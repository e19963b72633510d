// The maths library's last bit is the platform's: where a drawn node meets
// the curve so nearly that the last bit of e^(-x^2) + sin x decides its hit,
// platforms count it otherwise. Over 2 million abscissae, f's bits fall into
// five families, and each row below is one draw that tells its families apart:
// the build under test must count the hit that its family does. Which family a
// build is in follows from the platform that its platform.txt names.

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "calka.hpp"
#include "dialogue.hpp"
#include "method.hpp"
#include "unseeded_rand.hpp"

namespace {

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

TEST(Platform, CountsTheHitsThatItsFamilysLastBitGives)
{
    Family family = fused;
    const std::string& platform = platform_fact("platform");
    if (!family_of(platform, family))
        GTEST_SKIP() << "the family of the platform " << ::testing::PrintToString(platform) << " is not known";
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
        EXPECT_TRUE(delivered(run_calka(std::string("0 ") + row.width + " 1 " + row.bound + "\n"),
                              as_written(hit ? width * bound : 0.0)))
            << "width " << row.width << ", bound " << row.bound << ", on " << platform;
    }
    EXPECT_GT(met, 0) << "no row's draw meets the curve with this generator";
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
