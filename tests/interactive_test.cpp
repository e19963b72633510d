// The dialogue as a user meets it who types each answer only once its prompt
// is on the screen, so that a prompt left in a buffer, or a read that waits
// for more than its answer needs, hangs and fails at the deadline. Standard
// input stays open throughout, so a run that waits for more than it was given
// never ends by itself: first a pipe, as a program that answers calka has it;
// then a terminal, which echoes what is typed and takes Ctrl+D on an empty
// line for the end of input.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calka.hpp"
#include "dialogue.hpp"
#include "rows.hpp"

namespace {

using rows::operator<<;

// What a user types at each prompt, and the result that must follow at once.
struct Typed {
    const char* name;
    std::vector<std::string> answers;
    const char* result;  // "nan" for a NaN of either sign
};

// Types the answers one by one, each after its prompt, and then waits for the
// run to end; answers after the first that fails are never typed, as a user
// who sees the run end would not. `echo` is what the screen shows of an
// answer once it is typed. Fails as soon as the screen shows anything but
// the prompts and the echoes so far, or any of them.
template <class Echo>
::testing::AssertionResult answer_at_each_prompt(Process& calka, const std::vector<std::string>& answers, Echo echo,
                                                 Outcome& run)
{
    std::string shown;
    for (std::size_t step = 0; step < answers.size(); ++step) {
        shown += kEachPrompt[step];
        if (!calka.wait_for_output(shown, kDeadline))
            return ::testing::AssertionFailure()
                   << "prompt " << step + 1 << " not shown as it should be; the screen shows "
                   << ::testing::PrintToString(calka.out()) << ", where it should show "
                   << ::testing::PrintToString(shown);
        calka.send(answers[step]);
        shown += echo(answers[step]);
    }
    run = calka.finish(kDeadline);
    return ::testing::AssertionSuccess();
}

class AnswerByAnswer : public ::testing::TestWithParam<Typed> {};

TEST_P(AnswerByAnswer, EachPromptIsShownBeforeItsAnswerIsReadAndTheResultComesAtOnce)
{
    Process calka(calka_launch());
    Outcome run;
    ASSERT_TRUE(answer_at_each_prompt(
        calka, GetParam().answers, [](const std::string&) { return ""; }, run));
    EXPECT_TRUE(delivered(run, GetParam().result));
}

// A first answer that is not a number ends the run at once with NaN: were a
// spelling of NaN read as a number, or a number beyond the doubles let pass,
// the run would wait for a second answer; only so does a NaN read show, as
// every estimate with a NaN is NaN. The answers typed without Enter end the
// run too: the first character that no number can go on with decides, and
// nothing after it is waited for. So does a carriage return, on every platform.
INSTANTIATE_TEST_SUITE_P(
    Answers, AnswerByAnswer,
    ::testing::Values(
        Typed{"each_answer_with_enter", {"0\n", "1\n", "10\n", "0.5\n"}, "0.5"},
        Typed{"all_four_ended_by_a_lone_carriage_return", {"0 1 10 0.5\r"}, "0.5"},
        Typed{"a_partial_number_as_the_last_answer", {"0\n", "1\n", "10\n", "0,5"}, "nan"},
        Typed{"word", {"abc\n"}, "nan"}, Typed{"nan", {"nan\n"}, "nan"}, Typed{"capital_nan", {"NaN\n"}, "nan"},
        Typed{"minus_nan", {"-nan\n"}, "nan"}, Typed{"nan_with_payload", {"nan(0)\n"}, "nan"},
        Typed{"overflow", {"1e309\n"}, "nan"}, Typed{"word_without_enter", {"abc"}, "nan"},
        Typed{"inf_without_enter", {"inf"}, "nan"}, Typed{"trailing_letter_without_enter", {"1x"}, "nan"},
        Typed{"hex_prefix_without_enter", {"0x"}, "nan"}, Typed{"second_point_without_enter", {"1.5."}, "nan"},
        Typed{"second_exponent_without_enter", {"1e5e"}, "nan"}, Typed{"two_signs_without_enter", {"+-"}, "nan"},
        Typed{"point_then_exponent_without_enter", {".e"}, "nan"}),
    ::testing::PrintToStringParamName());

// What a terminal shows of what is typed: a line break as a carriage return
// and a line feed, and nothing of Ctrl+D.
std::string echoed(const std::string& typed)
{
    std::string shown;
    for (char c : typed) {
        if (c == '\n')
            shown += "\r\n";
        else if (c != '\x04')
            shown += c;
    }
    return shown;
}

class AtATerminal : public ::testing::TestWithParam<Typed> {};

// The screen must be each prompt with its answer echoed after it, then the
// prompts that were not answered, then the result.
TEST_P(AtATerminal, EachPromptIsShownBeforeItsAnswerIsReadAndCtrlDEndsTheInputAtOnce)
{
    if (calka_is_windows())
        GTEST_SKIP() << "under Wine a terminal is a Windows console, drawn with escape sequences, where Ctrl+D is "
                        "a character like any other";
    const Typed& typed = GetParam();
    Launch launch = calka_launch();
    launch.input = Input::terminal;
    Process calka(launch);
    Outcome run;
    ASSERT_TRUE(answer_at_each_prompt(calka, typed.answers, echoed, run));
    std::string screen;
    for (std::size_t step = 0; step < 4; ++step)
        screen += kEachPrompt[step] + (step < typed.answers.size() ? echoed(typed.answers[step]) : "");
    ASSERT_TRUE(run.exited_with(0)) << describe_ending(run) << "; standard error: " << run.err;
    EXPECT_EQ(run.err, "");
    ASSERT_TRUE(starts_with(run.out, screen)) << "screen: " << ::testing::PrintToString(run.out);
    std::string result = run.out.substr(screen.size());
    EXPECT_TRUE(result == typed.result || (is_nan_text(typed.result) && is_nan_text(result))) << result;
}

// Ctrl+D after a number, on a line not yet ended, hands the number over, and
// a second ends the input: had the end of input been forgotten, a C library
// whose end of file is not sticky would wait at the next prompt.
INSTANTIATE_TEST_SUITE_P(Answers, AtATerminal,
                         ::testing::Values(Typed{"each_answer_with_enter", {"0\n", "1\n", "10\n", "0.5\n"}, "0.5"},
                                           Typed{"all_four_on_the_first_line", {"0 1 10 0.5\n"}, "0.5"},
                                           Typed{"ctrl_d_at_the_first_prompt", {"\x04"}, "nan"},
                                           Typed{"ctrl_d_at_the_third_prompt", {"0\n", "1\n", "\x04"}, "nan"},
                                           Typed{"ctrl_d_twice_after_a_number", {"0\n", "1\x04\x04"}, "nan"},
                                           Typed{"a_word", {"abc\n"}, "nan"}),
                         ::testing::PrintToStringParamName());

}  // namespace
