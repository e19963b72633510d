// Which answers are numbers: one table of tokens, each tried in each of the
// four places of the dialogue. An answer is a number exactly when the whole
// token is a decimal number of the C form, [+-]? (digits [. digits?] | .
// digits) ([eE] [+-]? digits)?, whose value, the nearest double, is finite; a
// value too small for a double reads as the nearest one, a subnormal or a
// signed zero. Anything else ends the run in NaN, wherever it stands.
//
// A number's row gives the double it must be read as, written as a literal so
// that the compiler, not the program's reading, makes it. The other answers,
// 0, 1, 10 and 0.5, are chosen so that every draw is a hit: on [0, 1] the
// curve e^(-x^2) + sin x is at least 1, so any bound below 1 lies under it,
// and on [-0.3, 1] it stays above 0.5. So the estimate follows from the four
// values alone: as many hits as draws, over the count, times the rectangle.

#include <cstddef>
#include <limits>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>

#include <gtest/gtest.h>

#include "calka_process.hpp"
#include "dialogue.hpp"

namespace {

// A token's text, with room for a long run of one character, which is made
// only when the test runs: the table is built in every test process.
struct Text {
    std::string head;
    std::size_t repeat = 0;
    char filler = '0';
    std::string tail;

    // Not explicit, so that the table's rows read as plain text.
    // cppcheck-suppress noExplicitConstructor
    Text(const char* text) : head(text) {}  // NOLINT(google-explicit-constructor)
    // cppcheck-suppress noExplicitConstructor
    Text(std::string text) : head(std::move(text)) {}  // NOLINT(google-explicit-constructor)
    Text(std::string first, std::size_t count, char c, std::string last)
        : head(std::move(first)), repeat(count), filler(c), tail(std::move(last))
    {
    }
    std::string whole() const { return head + std::string(repeat, filler) + tail; }
};

struct Token {
    std::string name;
    Text text;
    bool number;
    double value;  // as it must be read, where it is a number
};

void PrintTo(const Token& token, std::ostream* os)
{
    *os << token.name;
}

Token number(std::string name, Text text, double value)
{
    return {std::move(name), std::move(text), true, value};
}

Token not_a_number(std::string name, Text text)
{
    return {std::move(name), std::move(text), false, 0};
}

const double kSmallestSubnormal = std::numeric_limits<double>::denorm_min();

const Token kTokens[] = {
    // Every spelling that the form allows.
    number("zero", "0", 0.0),
    number("plus_zero", "+0", 0.0),
    number("minus_zero", "-0", -0.0),
    number("leading_zeros", "000", 0.0),
    number("digits_and_a_point", "0.", 0.0),
    number("point_and_digits", ".5", 0.5),
    number("digits_point_digits", "0.5", 0.5),
    number("plus_point_digits", "+.5", 0.5),
    number("minus_point_digits", "-.25", -0.25),
    number("exponent", "5e-1", 0.5),
    number("capital_exponent", "5E-1", 0.5),
    number("point_before_exponent", "5.e-1", 0.5),
    number("exponent_with_plus", ".5e+0", 0.5),
    number("exponent_with_zeros", "5e-0001", 0.5),
    number("padded_with_zeros", "0000.5000", 0.5),
    number("big_mantissa_small_exponent", "250000e-6", 0.25),
    number("negative_with_exponent", "-25E-2", -0.25),
    number("not_exact_in_binary", "0.1", 0.1),
    number("long_fraction", {"0.", 400, '3', ""}, 1.0 / 3),
    number("rounds_up_to_a_half", "0.4999999999999999999999999", 0.5),
    number("ten_million_digits", {"0.5", 10000000, '0', ""}, 0.5),
    number("long_whole_part", {"", 100000, '0', ".5"}, 0.5),
    // Too small for a double: the nearest double, not a failure.
    number("smallest_subnormal", "4.9406564584124654e-324", kSmallestSubnormal),
    number("rounds_up_to_the_smallest_subnormal", "2.5e-324", kSmallestSubnormal),
    number("subnormal", "1e-320", 1e-320),
    number("negative_subnormal", "-4.9e-324", -kSmallestSubnormal),
    number("smallest_normal", "2.2250738585072014e-308", 2.2250738585072014e-308),
    number("underflows_to_zero", "1e-400", 0.0),
    number("below_half_the_smallest_subnormal", "2.4e-324", 0.0),
    number("underflows_to_minus_zero", "-1e-400", -0.0),
    number("huge_negative_exponent", "1e-99999999999999999999", 0.0),
    number("long_underflow", {"0.", 100000, '0', "1"}, 0.0),
    number("zero_with_a_huge_exponent", "0e99999999999", 0.0),

    // Words, which some libraries read as infinity or NaN.
    not_a_number("word", "abc"),
    not_a_number("inf", "inf"),
    not_a_number("minus_inf", "-inf"),
    not_a_number("plus_inf", "+inf"),
    not_a_number("capital_inf", "INF"),
    not_a_number("infinity", "infinity"),
    not_a_number("minus_infinity", "-Infinity"),
    not_a_number("nan", "nan"),
    not_a_number("capital_nan", "NaN"),
    not_a_number("minus_nan", "-nan"),
    not_a_number("nan_with_payload", "nan(0)"),
    not_a_number("letter_e", "e"),
    not_a_number("capital_e", "E"),
    // Hexadecimal, which some libraries read.
    not_a_number("hex_integer", "0x10"),
    not_a_number("capital_hex", "0X1A"),
    not_a_number("hex_float", "0x1p3"),
    not_a_number("hex_float_below_one", "0x1p-1"),
    not_a_number("negative_hex_fraction", "-0x.8p1"),
    not_a_number("hex_prefix_alone", "0x"),
    // Partly a number: the extraction would stop inside these.
    not_a_number("decimal_comma", "1,5"),
    not_a_number("trailing_letters", "12abc"),
    not_a_number("two_points", "2.5.5"),
    not_a_number("two_points_together", "1..2"),
    not_a_number("exponent_without_digits", "1e"),
    not_a_number("exponent_sign_without_digits", "1E+"),
    not_a_number("exponent_minus_without_digits", "1e-"),
    not_a_number("second_exponent", "1e5e3"),
    not_a_number("fractional_exponent", "1e1.5"),
    not_a_number("two_exponent_signs", "1e+-1"),
    not_a_number("trailing_minus", "5-"),
    not_a_number("trailing_plus", "1+"),
    not_a_number("trailing_letter", "1.5x"),
    not_a_number("two_signs", "+-1"),
    not_a_number("two_minus_signs", "--1"),
    not_a_number("point_alone", "."),
    not_a_number("sign_and_point", "+."),
    not_a_number("point_then_exponent", ".e1"),
    not_a_number("sign_point_exponent", "-.e1"),
    not_a_number("exponent_alone", "e5"),
    not_a_number("digit_group_separator", "1_000"),
    not_a_number("trailing_nul", std::string("1\0", 2)),
    not_a_number("trailing_non_ascii", "1\xc4\x85"),
    not_a_number("trailing_delete", "1\x7f"),
    not_a_number("trailing_escape", "0.5\x1b"),
    not_a_number("fullwidth_digit", "\xef\xbc\x91"),
    not_a_number("arabic_indic_digit", "\xd9\xa3"),
    not_a_number("long_then_a_letter", {"", 100000, '1', "x"}),
    // Signs alone.
    not_a_number("plus_alone", "+"),
    not_a_number("minus_alone", "-"),
    // Beyond the largest double.
    not_a_number("overflow", "1e309"),
    not_a_number("negative_overflow", "-1e309"),
    not_a_number("just_past_the_largest", "1.7976931348623159e308"),
    not_a_number("huge_exponent", "1e99999999999999999999"),
    not_a_number("overflow_written_out", {"1", 309, '0', ""}),
    not_a_number("long_negative_overflow", {"-", 400, '9', ""}),
    not_a_number("overflow_by_exponent", "0.0000001e316"),
};

const char* const kPlace[] = {"start", "end", "count", "bound"};

// The answers in the other three places.
struct Answer {
    const char* typed;
    double value;
};
const Answer kOthers[] = {{"0", 0}, {"1", 1}, {"10", 10}, {"0.5", 0.5}};

using TokenInPlace = std::tuple<Token, int>;

class TokenInEachPlace : public ::testing::TestWithParam<TokenInPlace> {};

TEST_P(TokenInEachPlace, IsReadAsItsNumberOrEndsTheRunInNaN)
{
    const auto& [token, place] = GetParam();
    std::string input;
    double answers[4] = {};
    for (int a = 0; a < 4; ++a) {
        input += (a == place ? token.text.whole() : kOthers[a].typed) + "\n";
        answers[a] = a == place ? token.value : kOthers[a].value;
    }
    Outcome run = run_calka(input);
    if (!token.number) {
        EXPECT_TRUE(delivered(run, "nan"));
        return;
    }

    // The premise of the rows: every draw is a hit.
    ASSERT_GE(token.value, -0.3);
    ASSERT_LT(token.value, 1);
    const double N = answers[2];
    const auto hits = static_cast<double>(draws_made(N));
    EXPECT_TRUE(delivered(run, as_written(hits / N * (answers[1] - answers[0]) * answers[3])));
}

INSTANTIATE_TEST_SUITE_P(Tokens, TokenInEachPlace,
                         ::testing::Combine(::testing::ValuesIn(kTokens), ::testing::Range(0, 4)),
                         [](const ::testing::TestParamInfo<TokenInPlace>& row) {
                             return std::get<0>(row.param).name + "_as_" + kPlace[std::get<1>(row.param)];
                         });

}  // namespace
