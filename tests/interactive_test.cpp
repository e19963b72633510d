// The dialogue as a user at a terminal meets it: each answer is typed only
// once its prompt is on the screen, so a prompt left in a buffer hangs here
// and fails at the deadline.

#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "calka_process.hpp"

namespace {

using namespace std::chrono_literals;

const char* const kEachPrompt[] = {
    "Podaj poczatek przedzialu do wyznaczania calki: ",
    "Podaj koniec przedzialu do wyznaczania calki: ",
    "Podaj ilosc losowan: ",
    "Podaj maksimum funkcji w tym przedziale: ",
};

TEST(Interactive, EachPromptIsShownBeforeItsAnswerIsRead)
{
    const char* const answers[] = {"0\n", "1\n", "10\n", "0.5\n"};
    CalkaProcess calka;
    std::string shown;
    for (int step = 0; step < 4; ++step) {
        shown += kEachPrompt[step];
        ASSERT_TRUE(calka.wait_for_output_ending(kEachPrompt[step], 10s))
            << "prompt " << step + 1 << " not shown; output so far: " << calka.out();
        ASSERT_EQ(calka.out(), shown) << "something besides the prompt came first";
        calka.send(answers[step]);
    }
    // Input stays open: the result must not wait for its end.
    Outcome run = calka.finish(10s);
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, kPrompts + "0.5");
    EXPECT_EQ(run.err, "");
}

TEST(Interactive, AFailedFirstAnswerEndsTheRunWithoutWaitingForMore)
{
    CalkaProcess calka;
    ASSERT_TRUE(calka.wait_for_output_ending(kEachPrompt[0], 10s));
    calka.send("abc\n");
    Outcome run = calka.finish(10s);
    ASSERT_TRUE(run.exited) << "still waiting for input after a failed read; output: " << run.out;
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(run.out.substr(0, kPrompts.size()), kPrompts);
    EXPECT_TRUE(is_nan_text(run.out.substr(kPrompts.size())));
    EXPECT_EQ(run.err, "");
}

}  // namespace
