// The dialogue as a user at a terminal meets it: each answer is typed only
// once its prompt is on the screen, so a prompt left in a buffer hangs here
// and fails at the deadline. Standard input stays open throughout, so a run
// that waits for more than it was given never ends by itself.

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calka_process.hpp"
#include "dialogue.hpp"

namespace {

using namespace std::chrono_literals;

// Types the answers one by one, each after its prompt; answers after the
// first that fails are never typed, as a user who sees the run end would not.
Outcome answer_at_each_prompt(const std::vector<std::string>& answers)
{
    CalkaProcess calka;
    std::string shown;
    for (std::size_t step = 0; step < answers.size(); ++step) {
        shown += kEachPrompt[step];
        if (!calka.wait_for_output_ending(kEachPrompt[step], 10s)) {
            ADD_FAILURE() << "prompt " << step + 1 << " not shown; output so far: " << calka.out();
            break;
        }
        EXPECT_EQ(calka.out(), shown) << "something besides the prompt came first";
        calka.send(answers[step]);
    }
    return calka.finish(10s);
}

TEST(Interactive, EachPromptIsShownBeforeItsAnswerIsRead)
{
    // The last answer ends with Enter: the result must come at once.
    EXPECT_TRUE(delivered(answer_at_each_prompt({"0\n", "1\n", "10\n", "0.5\n"}), "0.5"));
}

// A first answer that is not a number ends the run at once with NaN. Were
// "nan" or "inf" read as numbers, the run would wait for a second answer. The
// answers typed without Enter end the run too: the first character that no
// number can go on with decides, and nothing after it is waited for.
struct Answer {
    const char* name;
    const char* typed;
};

void PrintTo(const Answer& answer, std::ostream* os)
{
    *os << answer.name;
}

class FailedFirstAnswer : public ::testing::TestWithParam<Answer> {};

TEST_P(FailedFirstAnswer, EndsTheRunWithoutWaitingForMore)
{
    EXPECT_TRUE(delivered(answer_at_each_prompt({GetParam().typed}), "nan"));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, FailedFirstAnswer,
    ::testing::Values(Answer{"word", "abc\n"}, Answer{"nan", "nan\n"}, Answer{"inf", "inf\n"},
                      Answer{"minus_infinity", "-infinity\n"}, Answer{"word_without_enter", "abc"},
                      Answer{"inf_without_enter", "inf"}, Answer{"trailing_letter_without_enter", "1x"},
                      Answer{"hex_prefix_without_enter", "0x"}, Answer{"second_point_without_enter", "1.5."},
                      Answer{"second_exponent_without_enter", "1e5e"}, Answer{"two_signs_without_enter", "+-"},
                      Answer{"point_then_exponent_without_enter", ".e"}),
    ::testing::PrintToStringParamName());

TEST(Interactive, APartialNumberAsTheLastAnswerEndsTheRunAtOnce)
{
    EXPECT_TRUE(delivered(answer_at_each_prompt({"0\n", "1\n", "10\n", "0,5"}), "nan"));
}

}  // namespace
