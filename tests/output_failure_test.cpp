// A result that could not be written must not be reported as a success: the
// run says on standard error what failed and exits 1, without drawing for a
// result nobody will see and without waiting for answers to unseen prompts.

#include <chrono>
#include <csignal>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "calka_process.hpp"
#include "case_name.hpp"

namespace {

using namespace std::chrono_literals;

// Exit status 1 and one line on standard error, naming the program and the
// stream; the reason after it is the C library's text.
::testing::AssertionResult reported_write_failure(const Outcome& run)
{
    const std::string start = "calka: cannot write to standard output: ";
    bool one_line = run.err.size() > start.size() + 1 && run.err.compare(0, start.size(), start) == 0 &&
                    run.err.find('\n') == run.err.size() - 1;
    if (run.exited_with(1) && one_line)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << describe_ending(run)
                                         << "; standard error: " << ::testing::PrintToString(run.err);
}

struct Failure {
    const char* name;
    Output output;
    bool ignore_sigpipe;
    const char* input;
};

void PrintTo(const Failure& f, std::ostream* os)
{
    *os << f.name;
}

class LostOutput : public ::testing::TestWithParam<Failure> {};

TEST_P(LostOutput, ExitsOneWithAMessage)
{
    const Failure& failure = GetParam();
    if (failure.output == Output::full_device && ::access("/dev/full", W_OK) != 0)
        GTEST_SKIP() << "no /dev/full here";
    Launch launch;
    launch.output = failure.output;
    launch.ignore_sigpipe = failure.ignore_sigpipe;
    EXPECT_TRUE(reported_write_failure(run_calka(failure.input, launch)));
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, LostOutput,
    ::testing::Values(Failure{"closed", Output::closed, false, "0 2 2500 1.3\n"},
                      Failure{"full_device", Output::full_device, false, "0 2 2500 1.3\n"},
                      // As many scripts and supervisors start their children.
                      Failure{"reader_gone_with_sigpipe_ignored", Output::reader_gone, true, "0 2 2500 1.3\n"},
                      // A NaN result is lost just the same.
                      Failure{"closed_with_a_nan_result", Output::closed, false, "abc\n"},
                      // No draws for a result that cannot be written: this count would take hours.
                      Failure{"closed_with_a_huge_count", Output::closed, false, "0 2 1e12 1.3\n"},
                      Failure{"full_device_with_a_huge_count", Output::full_device, false, "0 2 1e12 1.3\n"}),
    CaseName());

TEST(LostOutput, WithSigpipeAtItsDefaultTheProgramDiesOfIt)
{
    Launch launch;
    launch.output = Output::reader_gone;
    Outcome run = run_calka("0 2 2500 1.3\n", launch);
    EXPECT_EQ(run.ending, Outcome::Ending::signalled) << describe_ending(run);
    EXPECT_EQ(run.code, SIGPIPE) << describe_ending(run);
}

// The first prompt cannot be shown, so nobody will answer it: the run ends
// while standard input is still open.
TEST(LostOutput, AnUnwrittenPromptIsNotWaitedOn)
{
    Launch launch;
    launch.output = Output::closed;
    CalkaProcess calka(launch);
    EXPECT_TRUE(reported_write_failure(calka.finish(10s)));
}

}  // namespace
