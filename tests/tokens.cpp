#include "tokens.hpp"

#include <iterator>
#include <limits>

namespace {

Token number(std::string name, Text text, double value)
{
    return {std::move(name), std::move(text), true, value};
}

Token not_a_number(std::string name, Text text)
{
    return {std::move(name), std::move(text), false, 0};
}

const double kSmallestSubnormal = std::numeric_limits<double>::denorm_min();

// 2^-1075, half the smallest subnormal, in all its 752 significant digits: the
// midpoint between 0 and the smallest subnormal, which a read keeps whole.
const std::string kHalfTheSmallestSubnormal =
    "2.47032822920623272088284396434110686182529901307162382212792841250337753635104375932649918180817996"
    "1898982823477228588654633283551779698981993873980053909390631503565951557022639229085839244910518443"
    "5931802849936536152500319370457678249219365623669863658480757001585769269903706311928279558551332927"
    "8343384093519780155312465972635795746227664652728272200563740064854999770965994704540208281662262378"
    "5739345073633900796776193057750674017632467360096895134053553745851666113422376667860416215968046191"
    "4467291840300530057530849048765391711386591646239524912623653881879636239373280423891018672348497668"
    "2350898633885879256283027559956575244555072551893136908362547791869486679949683240497058210285131854"
    "51396213837722826145437693412532098591327667236328125e-324";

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
    // A power of ten of 1 - (2^32 - 1), which 32 bits would wrap to 2.
    number("underflow_by_an_exponent_wrapping_32_bits", "1e-4294967295", 0.0),
    number("long_underflow", {"0.", 100000, '0', "1"}, 0.0),
    number("zero_with_a_huge_exponent", "0e99999999999", 0.0),
    // Long tokens whose exponent makes up for their length.
    number("whole_digits_and_a_low_exponent", {"5", 20000, '0', "e-20001"}, 0.5),
    number("leading_zeros_and_a_high_exponent", {".", 30000, '0', "5e30000"}, 0.5),
    number("minus_zero_point_zeros_and_a_high_exponent", {"-0.", 20000, '0', "25e20000"}, -0.25),
    number("exponent_of_a_million_digits", {"5e-", 1000000, '0', "1"}, 0.5),
    number("underflow_by_a_million_digit_exponent", {".5e-", 1000000, '9', ""}, 0.0),
    // The midpoint between 0 and the smallest subnormal rounds to even, 0; a
    // non-zero digit however far after it rounds up.
    number("half_the_smallest_subnormal", kHalfTheSmallestSubnormal, 0.0),
    number("just_above_half_the_smallest_subnormal",
           {kHalfTheSmallestSubnormal.substr(0, kHalfTheSmallestSubnormal.find('e')), 100000, '0', "1e-324"},
           kSmallestSubnormal),
    // Every digit that a read keeps (768) and a power of ten of four digits:
    // the longest form that a read converts; a character short, 1.2e-124.
    number("every_kept_digit_and_a_four_digit_power", {"1", 767, '2', "e-2000"}, 0.0),

    // Words, which some libraries read as infinity; the spellings of NaN are
    // tried in interactive_test.cpp, the one place where their reading shows.
    not_a_number("word", "abc"),
    not_a_number("inf", "inf"),
    not_a_number("minus_inf", "-inf"),
    not_a_number("plus_inf", "+inf"),
    not_a_number("capital_inf", "INF"),
    not_a_number("infinity", "infinity"),
    not_a_number("minus_infinity", "-Infinity"),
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
    // Letters beside e that other languages take as exponents or suffixes.
    not_a_number("fortran_exponent", "5d-1"),
    not_a_number("capital_fortran_exponent", "5D-1"),
    not_a_number("float_suffix", "0.5f"),
    not_a_number("long_double_suffix", "0.5L"),
    // Punctuation where a blank would end the number.
    not_a_number("point_after_the_fraction", ".5."),
    not_a_number("semicolon_between_numbers", "0;1"),
    not_a_number("trailing_semicolon", "0.5;"),
    not_a_number("trailing_colon", "0.5:"),
    not_a_number("fraction_bar", "1/2"),
    // A blank after a sign ends the token: the sign alone is no number.
    not_a_number("blank_after_minus", "- 0"),
    not_a_number("tab_after_plus", "+\t.5"),
    not_a_number("line_break_after_minus", "-\n.5"),
    not_a_number("digit_group_separator", "1_000"),
    not_a_number("trailing_nul", std::string("1\0", 2)),
    not_a_number("trailing_non_ascii", "1\xc4\x85"),
    not_a_number("trailing_delete", "1\x7f"),
    // 0xFF, which a char that is signed holds as -1, the value of EOF.
    not_a_number("trailing_ff", "1\xff"),
    not_a_number("trailing_escape", "0.5\x1b"),
    // Windows's end-of-file byte, which is a byte like any other in a pipe.
    not_a_number("trailing_ctrl_z", "0.5\x1a"),
    not_a_number("ctrl_z_inside", "0\x1a.5"),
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
    // Powers of ten of 2^31 and 2^32 + 1, which 32 bits would wrap to -2^31
    // and 1.
    not_a_number("overflow_by_an_exponent_of_2_to_the_31", "1e2147483647"),
    not_a_number("overflow_by_an_exponent_of_2_to_the_32", "1e4294967296"),
    not_a_number("overflow_written_out", {"1", 309, '0', ""}),
    not_a_number("long_negative_overflow", {"-", 400, '9', ""}),
    not_a_number("overflow_by_exponent", "0.0000001e316"),
    not_a_number("overflow_by_a_million_digit_exponent", {"1e", 1000000, '9', ""}),
};

// Counts, each with the double it must be read as. A count makes one draw for
// each whole number from 0 below it, so a count a hair above a whole number
// makes one draw more: there the last bit of its reading shows. The rows lie
// about the midpoint between 1 and the double after it, 1 + 2^-52, which
// rounds to even, 1, unless a non-zero digit follows it, however far.
const std::string kMidpointAboveOne = "1.00000000000000011102230246251565404236316680908203125";
const std::string kMidpointDigits = "1" + kMidpointAboveOne.substr(2);
const double kAboveOne = 1.0000000000000002;

const Count kCounts[] = {
    Count{"the_midpoint", kMidpointAboveOne, 1.0},
    Count{"a_digit_right_after_the_midpoint", kMidpointAboveOne + "000001", kAboveOne},
    Count{"a_digit_far_after_the_midpoint", {kMidpointAboveOne, 100000, '0', "1"}, kAboveOne},
    Count{"a_million_zeros_after_the_midpoint", {kMidpointAboveOne, 1000000, '0', ""}, 1.0},
    Count{"a_digit_past_a_million_zeros", {kMidpointAboveOne, 1000000, '0', "1"}, kAboveOne},
    Count{"just_below_the_midpoint",
          {kMidpointAboveOne.substr(0, kMidpointAboveOne.size() - 1) + "4", 100000, '9', ""},
          1.0},
    Count{"the_midpoint_after_a_million_leading_zeros", {"0.", 1000000, '0', kMidpointDigits + "1e1000001"}, kAboveOne},
    Count{"the_midpoint_in_a_long_whole_part", {kMidpointDigits, 100000, '0', "1e-100054"}, kAboveOne},
};

}  // namespace

const std::vector<Token>& tokens()
{
    static const std::vector<Token> all(std::begin(kTokens), std::end(kTokens));
    return all;
}

const std::vector<Count>& counts()
{
    static const std::vector<Count> all(std::begin(kCounts), std::end(kCounts));
    return all;
}
