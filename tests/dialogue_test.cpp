// The dialogue byte for byte, for answers whose estimate follows from where the
// curve lies: on [0, 1] e^(-x^2) + sin x >= 1, so with a bound below 1 every
// draw is a hit and the estimate is exactly width times bound; on [-2, -1] the
// curve stays below -0.4, so no draw is ever a hit.

#include <string>

#include <gtest/gtest.h>

#include "calka.hpp"
#include "dialogue.hpp"
#include "rows.hpp"

namespace {

using rows::operator<<;

struct Answers {
    std::string name;
    std::string input;
    std::string result;  // "nan" for a NaN of either sign
};

class Dialogue : public ::testing::TestWithParam<Answers> {};

TEST_P(Dialogue, WritesThePromptsThenTheEstimateAndExitsZero)
{
    EXPECT_TRUE(delivered(run_calka(GetParam().input), GetParam().result));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, Dialogue,
    ::testing::Values(Answers{"all_on_one_line", "0 1 10 0.5\n", "0.5"},
                      Answers{"one_per_line", "0\n1\n10\n0.5\n", "0.5"},
                      Answers{"crlf_tabs_blank_lines_no_final_newline", "\r\n\t 0\r\n\r\n1\r\n10\t\r\n0.5", "0.5"},
                      // Every white space character ends a number.
                      Answers{"vertical_tab_and_form_feed_separate", "0\v1\f10\v0.5\f", "0.5"},
                      Answers{"signs_leading_dot_exponents", "+0 +1e0 .1e2 5E-1\n", "0.5"},
                      Answers{"answers_after_the_fourth_are_ignored", "0 1 10 0.5 7 junk\n", "0.5"},
                      Answers{"reversed_interval_negates_the_width", "1 0 10 0.5\n", "-0.5"},
                      Answers{"curve_below_zero_is_never_a_hit", "-2 -1 100 1\n", "0"},
                      // The width overflows, so every abscissa is infinite or NaN, and so is the curve
                      // there: no draw is a hit, and the estimate is 0 times an infinite rectangle.
                      Answers{"curve_not_a_number_is_never_a_hit", "-1e308 1e308 10 1\n", "nan"},
                      Answers{"negative_count_makes_no_draw_and_gives_minus_zero", "0 1 -5 1\n", "-0"},
                      // 10.5 draws: i = 0 .. 10, so 11 hits divided by the count as typed.
                      Answers{"fractional_count_draws_up_to_the_next_whole", "0 1 10.5 0.5\n", "0.52381"},
                      Answers{"six_significant_digits", "0 1 3 0.123456789\n", "0.123457"},
                      Answers{"small_result_in_fixed_notation", "0 1 3 0.00012345678\n", "0.000123457"},
                      Answers{"tiny_result_in_scientific_notation", "0 1 3 1e-7\n", "1e-07"},
                      // Whatever the dialogue did not get, the estimate is NaN: never a number that looks
                      // like an answer, and never a run that does not end. Tokens that are not numbers are
                      // tried in every place in grammar_test.cpp.
                      Answers{"empty_input", "", "nan"}, Answers{"only_blanks", " \n\r\n\t", "nan"},
                      Answers{"input_ends_after_one", "0", "nan"}, Answers{"input_ends_after_two", "0 1\n", "nan"},
                      Answers{"input_ends_after_three", "0 1 10\n", "nan"},
                      Answers{"zero_count_divides_zero_by_zero", "0 1 0 1\n", "nan"},
                      // Once the dialogue has failed the estimate is NaN whatever is drawn, so nothing is:
                      // these counts would take hours.
                      Answers{"a_word_after_a_huge_count", "0 2 1e12 abc\n", "nan"},
                      Answers{"a_decimal_comma_after_a_huge_count", "0 2 1e12 1,3\n", "nan"},
                      Answers{"an_overflowing_bound_after_a_huge_count", "0 2 1e12 1e309\n", "nan"},
                      Answers{"input_ends_after_a_huge_count", "0 2 1e12", "nan"}),
    ::testing::PrintToStringParamName());

}  // namespace
