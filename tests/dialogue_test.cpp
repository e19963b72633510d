// The dialogue byte for byte, for answers whose estimate follows from where the
// curve lies: on [0, 1] e^(-x^2) + sin x >= 1, so with a bound below 1 every
// draw is a hit and the estimate is exactly width times bound; on [-2, -1] the
// curve stays below -0.4, so no draw is ever a hit.

#include <string>

#include <gtest/gtest.h>

#include "calka_process.hpp"
#include "case_name.hpp"

namespace {

struct Answers {
    const char* name;
    const char* input;
    const char* result;
};

void PrintTo(const Answers& a, std::ostream* os)
{
    *os << a.name;
}

class Dialogue : public ::testing::TestWithParam<Answers> {};

TEST_P(Dialogue, WritesThePromptsThenTheEstimateAndExitsZero)
{
    Outcome run = run_calka(GetParam().input);
    ASSERT_TRUE(run.exited) << "did not end by itself; output so far: " << run.out;
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, kPrompts + GetParam().result);
    EXPECT_EQ(run.err, "");
}

INSTANTIATE_TEST_SUITE_P(
    Answers, Dialogue,
    ::testing::Values(Answers{"all_on_one_line", "0 1 10 0.5\n", "0.5"},
                      Answers{"one_per_line", "0\n1\n10\n0.5\n", "0.5"},
                      Answers{"crlf_tabs_blank_lines_no_final_newline", "\r\n\t 0\r\n\r\n1\r\n10\t\r\n0.5", "0.5"},
                      Answers{"signs_leading_dot_exponents", "+0 +1e0 .1e2 5E-1\n", "0.5"},
                      Answers{"answers_after_the_fourth_are_ignored", "0 1 10 0.5 7 junk\n", "0.5"},
                      Answers{"reversed_interval_negates_the_width", "1 0 10 0.5\n", "-0.5"},
                      Answers{"curve_below_zero_is_never_a_hit", "-2 -1 100 1\n", "0"},
                      Answers{"zero_bound_counts_every_draw_but_has_no_area", "0 1 10 0\n", "0"},
                      Answers{"negative_count_makes_no_draw_and_gives_minus_zero", "0 1 -5 1\n", "-0"},
                      // 10.5 draws: i = 0 .. 10, so 11 hits divided by the count as typed.
                      Answers{"fractional_count_draws_up_to_the_next_whole", "0 1 10.5 0.5\n", "0.52381"},
                      Answers{"six_significant_digits", "0 1 3 0.123456789\n", "0.123457"},
                      Answers{"small_result_in_fixed_notation", "0 1 3 0.00012345678\n", "0.000123457"},
                      Answers{"tiny_result_in_scientific_notation", "0 1 3 1e-7\n", "1e-07"}),
    CaseName());

// Whatever the dialogue did not get, the estimate is NaN: never a number that
// looks like an answer, and never a run that does not end.
class BrokenDialogue : public ::testing::TestWithParam<Answers> {};

TEST_P(BrokenDialogue, WritesAllPromptsThenNaN)
{
    Outcome run = run_calka(GetParam().input);
    ASSERT_TRUE(run.exited) << "did not end by itself; output so far: " << run.out;
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(run.out.substr(0, kPrompts.size()), kPrompts);
    // The characters for NaN, and its sign, are the platform's.
    EXPECT_TRUE(is_nan_text(run.out.substr(kPrompts.size()))) << "result: " << run.out.substr(kPrompts.size());
    EXPECT_EQ(run.err, "");
}

INSTANTIATE_TEST_SUITE_P(Answers, BrokenDialogue,
                         ::testing::Values(Answers{"empty_input", "", nullptr},
                                           Answers{"only_blanks", " \n\r\n\t", nullptr},
                                           Answers{"a_word_first", "abc\n", nullptr},
                                           Answers{"input_ends_after_two", "0 1\n", nullptr},
                                           Answers{"input_ends_after_three", "0 1 10\n", nullptr},
                                           // A failed read must not leave the stream's 0 behind: a bound of 0
                                           // would give a plain 0.
                                           Answers{"a_word_for_the_bound", "0 1 10 abc\n", nullptr},
                                           // Nor its +-max on overflow: as a count that would never end.
                                           Answers{"count_out_of_range", "0 1 1e400 1\n", nullptr},
                                           Answers{"bound_out_of_range", "0 1 10 1e400\n", nullptr},
                                           Answers{"start_out_of_range", "-1e400 1 10 1\n", nullptr},
                                           Answers{"inf_is_not_a_number_here", "inf 1 10 1\n", nullptr},
                                           Answers{"nan_is_not_a_number_here", "0 nan 10 1\n", nullptr},
                                           Answers{"zero_count_divides_zero_by_zero", "0 1 0 1\n", nullptr}),
                         CaseName());

}  // namespace
