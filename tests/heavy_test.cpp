// Runs that are quick here and take minutes under emulation or valgrind:
// counts of draws past what 32-bit floats can count, an answer of 100 MB whose
// exponent makes up for its length, memory that does not grow with what calka
// is given, and calka within small limits.

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "calka.hpp"
#include "dialogue.hpp"
#include "method.hpp"
#include "rows.hpp"

namespace {

using rows::operator<<;

// The answers, then `digits` threes and a line break, made only when the test
// runs: every test of the suite's program would build them.
struct Answers {
    std::string name;
    std::string input;
    std::size_t digits;
    std::string result;

    std::string typed() const { return input + std::string(digits, '3') + "\n"; }
};

// On [0, 1] the curve e^(-x^2) + sin x is at least 1, so with a bound below 1
// every draw is a hit and the estimate is exactly width times bound.
class ManyDraws : public ::testing::TestWithParam<Answers> {};

TEST_P(ManyDraws, EachDrawCounts)
{
    EXPECT_TRUE(delivered(run_calka(GetParam().typed()), GetParam().result));
}

INSTANTIATE_TEST_SUITE_P(Counts, ManyDraws,
                         ::testing::Values(
                             // Past 2^24 hits, where a float would stop counting: with this bound,
                             // 0.49999951 rounds to 0.5, but one hit lost makes it 0.49999948.
                             Answers{"seventeen_million_hits_all_count", "0 1 17e6 0.49999951", 0, "0.5"},
                             // 2^24 + 1 draws, which a float index would not tell from 2^24: one draw
                             // more makes 0.49999949 (written 0.499999) 0.49999952.
                             Answers{"each_of_two_to_the_24_plus_one_draws", "0 1 16777217 0.49999949", 0, "0.499999"}),
                         ::testing::PrintToStringParamName());

// The bound 9, then 10^8 - 324 zeros, then e-100000001: 9e-325, below half the
// smallest subnormal, so 0, and every draw on [0, 1] a hit on the line y = 0.
// An exponent held at 10^8 would read 9e-324.
TEST(HugeAnswer, AHundredMillionDigitsAndAnExponentThatMakesUpForThemReadAsTheirValue)
{
    const std::string bound = "9" + std::string(100000000 - 324, '0') + "e-100000001";
    EXPECT_TRUE(delivered(run_calka("0 1 10 " + bound + "\n"), "0"));
}

// Memory that does not grow: neither with the count of draws, which may be as
// large as a user likes, nor with the length of an answer, which may be
// endless. Each run's peak resident memory is set beside that of a short
// dialogue's.
// What a run may take beyond a short dialogue's peak. Keeping every point of
// 10^7 draws would take 160 MB, and a stored answer of 10^8 digits 100 MB.
constexpr long kMarginKiB = 2048;
// The most that a short dialogue may take: a few MiB, 8 with the sanitizers
// and 13 under Wine, where arrays of a million points would take 16 more.
constexpr long kShortMostKiB = 32768;

// calka, started by GNU time, which writes calka's peak resident memory on
// standard error after all that calka wrote there. Linux starts a child's
// peak from its parent's at the fork, so a calka started by this process,
// which may have held 100 MB for an earlier test, would inherit that peak;
// time's own is small.
const std::string kPeak = "peak in KiB: ";

Launch measured_calka()
{
    Launch calka = calka_launch();
    Launch time;
    time.program = "time";
    time.args = {"-f", kPeak + "%M", calka.program};
    time.args.insert(time.args.end(), calka.args.begin(), calka.args.end());
    return time;
}

// The peak that time wrote, taken off the run's standard error; 0 if none.
long peak_kib_of(Outcome& run)
{
    const std::size_t at = run.err.rfind(kPeak);
    if (at == std::string::npos)
        return 0;
    const long peak = std::strtol(run.err.c_str() + at + kPeak.size(), nullptr, 10);
    run.err.erase(at);
    return peak;
}

class Memory : public ::testing::Test {
protected:
    void SetUp() override
    {
        Outcome run = run_program(measured_calka(), "0 1 10 0.5\n");
        short_peak_kib_ = peak_kib_of(run);
        ASSERT_TRUE(delivered(run, "0.5"));
        ASSERT_GT(short_peak_kib_, 0) << "no peak memory measured";
        ASSERT_LE(short_peak_kib_, kShortMostKiB) << "a short dialogue's peak";
    }

    ::testing::AssertionResult peaked_as_a_short_dialogue(Outcome& run) const
    {
        const long peak = peak_kib_of(run);
        if (peak > 0 && peak <= short_peak_kib_ + kMarginKiB)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "peak " << peak << " KiB, where a short dialogue's is " << short_peak_kib_ << " KiB";
    }

private:
    long short_peak_kib_ = 0;
};

TEST_F(Memory, TenMillionDrawsPeakAsTenDo)
{
    Outcome run = run_program(measured_calka(), "0 1 1e7 0.5\n");
    EXPECT_TRUE(peaked_as_a_short_dialogue(run));
    EXPECT_TRUE(delivered(run, "0.5"));
}

// The answer is sent a piece at a time, so that this process stays small.
TEST_F(Memory, AnAnswerOfAHundredMillionDigitsPeaksAsAShortOneDoes)
{
    Process calka(measured_calka());
    // On [0, 1] the curve is at least 1, so with this bound every draw is a hit.
    calka.send("0 1 10 0.");
    const std::string piece(65536, '3');
    for (int n = 0; n < 100000000 / 65536; ++n) {
        calka.send(piece);
        ASSERT_TRUE(calka.wait_for_input_taken(kDeadline)) << "after " << n << " pieces";
    }
    calka.send("\n");
    calka.close_input();
    Outcome run = calka.finish(kDeadline);
    EXPECT_TRUE(peaked_as_a_short_dialogue(run));
    EXPECT_TRUE(delivered(run, as_written(estimate(10, 10, 0, 1, 1.0 / 3))));
}

// calka within small limits, set in the child before it starts, as a shell's
// ulimit sets them: 256 KiB of stack and 10 MiB of address space, where today
// it needs a few KiB of stack and about 6 MiB. A buffer of a megabyte on the
// stack, or an answer kept in memory, dies there before its result.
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
    EXPECT_TRUE(delivered(run_program(limited, GetParam().typed()), GetParam().result));
}

// On [0, 1] the curve is at least 1, so with a bound below 1 every draw is a hit.
INSTANTIATE_TEST_SUITE_P(Answers, WithinSmallLimits,
                         ::testing::Values(Answers{"a_short_dialogue", "0 1 10 0.5", 0, "0.5"},
                                           Answers{"an_answer_of_ten_million_digits", "0 1 10 0.", 10000000,
                                                   as_written(estimate(10, 10, 0, 1, 1.0 / 3))}),
                         ::testing::PrintToStringParamName());

}  // namespace
