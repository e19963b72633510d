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

// What a user types at each prompt, and the result that must follow at once.
struct Typed {
    const char* name;
    std::vector<std::string> answers;
    const char* result;  // "nan" for a NaN of either sign
};

void PrintTo(const Typed& typed, std::ostream* os)
{
    *os << typed.name;
}

class AtATerminal : public ::testing::TestWithParam<Typed> {};

TEST_P(AtATerminal, EachPromptIsShownBeforeItsAnswerIsReadAndTheResultComesAtOnce)
{
    EXPECT_TRUE(delivered(answer_at_each_prompt(GetParam().answers), GetParam().result));
}

// A first answer that is not a number ends the run at once with NaN: were
// "nan" or "inf" read as numbers, the run would wait for a second answer. The
// answers typed without Enter end the run too: the first character that no
// number can go on with decides, and nothing after it is waited for. So does
// a carriage return, on every platform.
INSTANTIATE_TEST_SUITE_P(
    Answers, AtATerminal,
    ::testing::Values(Typed{"each_answer_with_enter", {"0\n", "1\n", "10\n", "0.5\n"}, "0.5"},
                      Typed{"all_four_ended_by_a_lone_carriage_return", {"0 1 10 0.5\r"}, "0.5"},
                      Typed{"a_partial_number_as_the_last_answer", {"0\n", "1\n", "10\n", "0,5"}, "nan"},
                      Typed{"word", {"abc\n"}, "nan"}, Typed{"nan", {"nan\n"}, "nan"}, Typed{"inf", {"inf\n"}, "nan"},
                      Typed{"minus_infinity", {"-infinity\n"}, "nan"}, Typed{"word_without_enter", {"abc"}, "nan"},
                      Typed{"inf_without_enter", {"inf"}, "nan"}, Typed{"trailing_letter_without_enter", {"1x"}, "nan"},
                      Typed{"hex_prefix_without_enter", {"0x"}, "nan"},
                      Typed{"second_point_without_enter", {"1.5."}, "nan"},
                      Typed{"second_exponent_without_enter", {"1e5e"}, "nan"},
                      Typed{"two_signs_without_enter", {"+-"}, "nan"},
                      Typed{"point_then_exponent_without_enter", {".e"}, "nan"}),
    ::testing::PrintToStringParamName());

}  // namespace
