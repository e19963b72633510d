// Hard numbers, each of which calka must read as its nearest double, to the
// last bit, on every platform: ties between two doubles and numbers a hair
// from a tie, in every range of magnitude, and tokens whose length a reader
// must keep count of. The double each must be read as is this test process's
// own reading of the whole token, by the C library's strtod, which in glibc
// rounds a number of any length correctly; where that is infinite, the read
// must fail.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "read_value.hpp"

namespace {

// A decimal number: its significant digits, and the power of ten of the first.
struct Decimal {
    std::string digits;
    int exponent = 0;

    std::string text() const { return digits.substr(0, 1) + "." + digits.substr(1) + "e" + std::to_string(exponent); }
};

// m x 2^e, exactly, which has at most a few hundred digits: m x 5^-e x 10^e
// where e is negative.
Decimal exactly(std::uint64_t m, int e)
{
    std::string digits = std::to_string(m);
    int power = 0;
    auto times = [&digits](int factor) {
        int carry = 0;
        for (auto d = digits.rbegin(); d != digits.rend(); ++d) {
            int product = (*d - '0') * factor + carry;
            *d = static_cast<char>('0' + product % 10);
            carry = product / 10;
        }
        if (carry != 0)
            digits.insert(digits.begin(), static_cast<char>('0' + carry));
    };
    for (; e > 0; --e)
        times(2);
    for (; e < 0; ++e, --power)
        times(5);
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
        ++power;
    }
    return {digits, power + static_cast<int>(digits.size()) - 1};
}

// The midpoint between a positive double and the one after it, (2 m + 1) x
// 2^(e - 1) where the double is m x 2^e and 2^e is its step.
Decimal midpoint_above(double d)
{
    const int e = std::max(std::ilogb(d) - 52, -1074);
    return exactly(2 * static_cast<std::uint64_t>(std::ldexp(d, -e)) + 1, e - 1);
}

// A decimal a hair below `near`: its last digit one less, then nines.
Decimal below(Decimal near, std::size_t nines)
{
    near.digits.back() = static_cast<char>(near.digits.back() - 1);
    near.digits += std::string(nines, '9');
    return near;
}

// A decimal a hair above `near`: zeros, then a 1.
Decimal above(Decimal near, std::size_t zeros)
{
    near.digits += std::string(zeros, '0') + "1";
    return near;
}

struct Hard {
    std::string kind;
    std::string text;
};

// Far enough past the digits that a read keeps (768) to be dropped.
constexpr std::size_t kFar = 2000;

// In every range of magnitude, from the subnormals to the largest doubles,
// with significands of a fixed seed's choosing.
std::vector<double> doubles_of_every_range()
{
    std::mt19937_64 bits(20261225);
    std::vector<double> chosen;
    for (int power : {-1074, -1070, -1050, -1023, -1022, -1000, -900, -800, -700, -600, -500, -400,
                      -300,  -200,  -100,  -60,   -30,   -10,   -1,   0,    1,    10,   30,   52,
                      53,    54,    60,    64,    100,   200,   300,  500,  700,  900,  1000, 1022}) {
        double significand = 1 + static_cast<double>(bits() >> 12) / 4503599627370496.0;  // 1 + 52 bits
        chosen.push_back(std::ldexp(significand, power));
    }
    // The largest subnormal: the midpoint above it, 2^-1022 - 2^-1075, has 768
    // significant digits, as many as any midpoint.
    chosen.push_back(std::nextafter(std::ldexp(1.0, -1022), 0.0));
    return chosen;
}

std::vector<Hard> hard_numbers()
{
    std::vector<Hard> all;
    auto add = [&all](const std::string& kind, const std::string& text) { all.push_back({kind, text}); };
    // Of the numbers below the next, every other one is negative.
    auto add_either_sign = [&all](const std::string& kind, const Decimal& number) {
        all.push_back({kind, (all.size() % 2 == 0 ? "" : "-") + number.text()});
    };

    // Ties round to the even double; a non-zero digit however far after a tie
    // rounds away from it, a dropped one followed by zeros too. They must have
    // every length of a tie that matters, from 17 digits or fewer up to the 768
    // that the longest has.
    std::size_t fewest = 10000;
    std::size_t most = 0;
    for (double d : doubles_of_every_range()) {
        Decimal tie = midpoint_above(d);
        fewest = std::min(fewest, tie.digits.size());
        most = std::max(most, tie.digits.size());
        add_either_sign("a_tie", tie);
        add_either_sign("a_digit_far_above_a_tie", above(tie, kFar));
        add_either_sign("far_below_a_tie", below(tie, kFar));
        Decimal dropped = above(tie, kFar);
        dropped.digits += std::string(kFar, '0');
        add_either_sign("a_dropped_digit_then_zeros_above_a_tie", dropped);
    }
    if (fewest > 17 || most != 768)
        throw std::logic_error("the ties have from " + std::to_string(fewest) + " to " + std::to_string(most) +
                               " significant digits, not from 17 or fewer to 768");

    // Just below the tie under a power of two, which rounds down, to the
    // largest double below the power: the tie cut short, or less a hair.
    for (int power : {-1021, -1000, -700, -300, -100, -60, -21, -1, 0, 1, 20, 53, 54, 62, 100, 300, 700, 1000, 1023}) {
        Decimal tie = midpoint_above(std::nextafter(std::ldexp(1.0, power), 0.0));
        for (std::size_t cut : {17U, 25U, 33U})
            if (cut < tie.digits.size())
                add_either_sign("a_tie_below_a_power_of_two_cut_short", {tie.digits.substr(0, cut), tie.exponent});
        add_either_sign("a_hair_below_a_tie_below_a_power_of_two", below(tie, 20));
    }

    // Subnormal ties whose even double is a power of two: (2^(j+1) - 1) x
    // 2^-1075, between (2^j - 1) and 2^j times the smallest subnormal.
    for (int j = 1; j <= 52; ++j)
        add("a_subnormal_tie_up_to_a_power_of_two", exactly((std::uint64_t{1} << (j + 1)) - 1, -1075).text());

    // The shortest forms of the largest doubles below powers of two, as
    // programs print them.
    for (int power = -1073; power <= 1024; power += 9) {
        double d = std::nextafter(std::ldexp(1.0, power), 0.0);
        char text[32];
        std::to_chars_result written = std::to_chars(text, text + sizeof text, d);
        add("the_shortest_form_below_a_power_of_two", std::string(text, written.ptr));
    }
    add("the_shortest_form_below_a_power_of_two", "3.839223843572815e-239");

    // About the largest double: up to the tie above it, a number reads as it;
    // from there on, its nearest double is infinite.
    Decimal past_the_largest = midpoint_above(std::numeric_limits<double>::max());
    add("the_largest", "1.7976931348623157e308");
    add("a_little_above_the_largest", "1.7976931348623158e308");
    add("a_hair_below_the_tie_above_the_largest", below(past_the_largest, kFar).text());
    add("the_tie_above_the_largest", past_the_largest.text());
    add("a_digit_far_above_the_tie_above_the_largest", above(past_the_largest, kFar).text());

    // Counts of digits past ten million, which a reader must not cap: a whole
    // part, leading zeros of a fraction, an exponent, and digits after a tie.
    const std::size_t many = 10'000'010;
    add("a_long_whole_part", "5" + std::string(many, '0') + "e-" + std::to_string(many + 1));
    add("long_leading_zeros", "0." + std::string(many, '0') + "5e" + std::to_string(many));
    add("a_long_exponent", "5e-" + std::string(many, '0') + "1");
    add("a_digit_ten_million_places_above_a_tie", above(midpoint_above(1.0), many).text());
    return all;
}

const std::vector<Hard>& hard()
{
    static const std::vector<Hard> numbers = hard_numbers();
    return numbers;
}

// The numbers are shared out among this many tests, which CTest runs side by
// side.
constexpr int kShards = 20;

class HardNumbers : public ::testing::TestWithParam<int> {};

TEST_P(HardNumbers, AreReadAsTheirNearestDouble)
{
    for (std::size_t n = static_cast<std::size_t>(GetParam()); n < hard().size(); n += kShards) {
        const Hard& number = hard()[n];
        SCOPED_TRACE("#" + std::to_string(n) + " " + number.kind + ": " + number.text.substr(0, 80) +
                     (number.text.size() > 80 ? "..." : ""));
        EXPECT_TRUE(read_as(number.text, std::strtod(number.text.c_str(), nullptr)));
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, HardNumbers, ::testing::Range(0, kShards));

}  // namespace
