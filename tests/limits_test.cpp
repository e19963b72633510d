// calka within small limits, set in the child before it starts, as a shell's
// ulimit sets them: 256 KiB of stack and 10 MiB of address space, where today
// it needs a few KiB of stack and about 6 MiB. A buffer of a megabyte on the
// stack, or an answer kept in memory, dies there before its result.

#include <string>

#include <gtest/gtest.h>

#include "calka.hpp"
#include "dialogue.hpp"
#include "method.hpp"
#include "rows.hpp"

namespace {

using rows::operator<<;

// The answers, where the last one may have `digits` threes after it, made only
// when the test runs: every test of the suite's program would build them.
struct Answers {
    std::string name;
    std::string input;
    std::size_t digits;
    double result;
};

class WithinSmallLimits : public ::testing::TestWithParam<Answers> {};

TEST_P(WithinSmallLimits, AnswersAsWithout)
{
    if (!launcher().empty())
        GTEST_SKIP() << "calka runs through " << platform_fact("launcher")
                     << ", whose own needs the limits would bound";
    if (!platform_fact("sanitizers").empty())
        GTEST_SKIP() << "calka is built with the sanitizers " << platform_fact("sanitizers")
                     << ", which reserve more address space than any such limit";
    Launch limited;
    limited.program = "/bin/sh";
    limited.args = {"-c", "ulimit -s 256 && ulimit -v 10240 && exec \"$0\"", calka_under_test()};
    const Answers& answers = GetParam();
    EXPECT_TRUE(delivered(run_program(limited, answers.input + std::string(answers.digits, '3') + "\n"),
                          as_written(answers.result)));
}

// On [0, 1] the curve is at least 1, so with a bound below 1 every draw is a hit.
INSTANTIATE_TEST_SUITE_P(Answers, WithinSmallLimits,
                         ::testing::Values(Answers{"a_short_dialogue", "0 1 10 0.5", 0, 0.5},
                                           Answers{"an_answer_of_ten_million_digits", "0 1 10 0.", 10000000,
                                                   estimate(10, 10, 0, 1, 1.0 / 3)}),
                         ::testing::PrintToStringParamName());

}  // namespace
