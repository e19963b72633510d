// Memory that does not grow with what calka is given: neither with the count
// of draws, which may be as large as a user likes, nor with the length of an
// answer, which may be endless. Each run's peak resident memory is set beside
// that of a short dialogue's.

#include <string>

#include <gtest/gtest.h>

#include "calka.hpp"
#include "dialogue.hpp"
#include "method.hpp"

namespace {

// What a run may take beyond a short dialogue's peak. Keeping every point of
// 10^7 draws would take 160 MB, and a stored answer of 10^8 digits 100 MB.
constexpr long kMarginKiB = 2048;

class Memory : public ::testing::Test {
protected:
    void SetUp() override
    {
        Outcome run = run_calka("0 1 10 0.5\n");
        ASSERT_TRUE(delivered(run, "0.5"));
        short_peak_kib_ = run.peak_kib;
        ASSERT_GT(short_peak_kib_, 0) << "no peak memory measured";
    }

    ::testing::AssertionResult peaked_as_a_short_dialogue(const Outcome& run) const
    {
        if (run.peak_kib <= short_peak_kib_ + kMarginKiB)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "peak " << run.peak_kib << " KiB, where a short dialogue's is " << short_peak_kib_ << " KiB";
    }

private:
    long short_peak_kib_ = 0;
};

TEST_F(Memory, TenMillionDrawsPeakAsTenDo)
{
    Outcome run = run_calka("0 1 1e7 0.5\n");
    EXPECT_TRUE(delivered(run, "0.5"));
    EXPECT_TRUE(peaked_as_a_short_dialogue(run));
}

// The answer is sent a piece at a time, so that this process stays small:
// calka starts with the peak of the process that starts it, as Linux counts.
TEST_F(Memory, AnAnswerOfAHundredMillionDigitsPeaksAsAShortOneDoes)
{
    Process calka(calka_launch());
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
    EXPECT_TRUE(delivered(run, as_written(estimate(10, 10, 0, 1, 1.0 / 3))));
    EXPECT_TRUE(peaked_as_a_short_dialogue(run));
}

}  // namespace
