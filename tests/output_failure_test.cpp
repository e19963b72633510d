// A result that could not be written must not be reported as a success: the
// run says on standard error what failed and exits 1, without drawing for a
// result nobody will see and without waiting for answers to unseen prompts.

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "calka_process.hpp"
#include "dialogue.hpp"
#include "text.hpp"

namespace {

using namespace std::chrono_literals;

// Exit status 1 and one line on standard error, as other tools report a
// failed write: the program, what failed, and the C library's text for the
// errno of that write. A Windows program ends its text lines with CR LF, and
// its C runtime has its own errno for a pipe without a reader (Wine's gives
// EINVAL): there any reason will do for that one.
::testing::AssertionResult reported_write_failure(const Outcome& run, int error)
{
    const std::string start = "calka: cannot write to standard output: ";
    const std::string end = calka_is_windows() ? "\r\n" : "\n";
    bool any_reason = calka_is_windows() && error == EPIPE;
    bool framed = run.err.size() > start.size() + end.size() && starts_with(run.err, start) && ends_with(run.err, end);
    std::string reason = framed ? run.err.substr(start.size(), run.err.size() - start.size() - end.size()) : "";
    bool as_expected =
        framed && reason.find('\n') == std::string::npos && (any_reason || reason == std::strerror(error));
    if (run.exited_with(1) && as_expected)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << describe_ending(run) << "; standard error "
                                         << ::testing::PrintToString(run.err) << ", where "
                                         << ::testing::PrintToString(
                                                start + (any_reason ? "<reason>" : std::strerror(error)) + end)
                                         << " was expected";
}

struct Failure {
    const char* name;
    Output output;
    bool ignore_sigpipe;
    const char* input;
    int error;  // what the failed write gives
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
    EXPECT_TRUE(reported_write_failure(run_calka(failure.input, launch), failure.error));
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, LostOutput,
    ::testing::Values(Failure{"closed", Output::closed, false, "0 2 2500 1.3\n", EBADF},
                      Failure{"full_device", Output::full_device, false, "0 2 2500 1.3\n", ENOSPC},
                      // As many scripts and supervisors start their children.
                      Failure{"reader_gone_with_sigpipe_ignored", Output::reader_gone, true, "0 2 2500 1.3\n", EPIPE},
                      // A NaN result is lost just the same.
                      Failure{"closed_with_a_nan_result", Output::closed, false, "abc\n", EBADF},
                      // No draws for a result that cannot be written: this count would take hours.
                      Failure{"closed_with_a_huge_count", Output::closed, false, "0 2 1e12 1.3\n", EBADF},
                      Failure{"full_device_with_a_huge_count", Output::full_device, false, "0 2 1e12 1.3\n", ENOSPC}),
    ::testing::PrintToStringParamName());

// With SIGPIPE at its default, as a shell starts a program, a POSIX calka
// dies of it, as other tools do. Windows has no SIGPIPE: there the write fails
// like any other.
TEST(LostOutput, APipeWithoutAReaderEndsTheRunAsThePlatformDoes)
{
    Launch launch;
    launch.output = Output::reader_gone;
    Outcome run = run_calka("0 2 2500 1.3\n", launch);
    if (calka_is_windows()) {
        EXPECT_TRUE(reported_write_failure(run, EPIPE));
        return;
    }
    EXPECT_EQ(run.ending, Outcome::Ending::signalled) << describe_ending(run);
    EXPECT_EQ(run.code, SIGPIPE) << describe_ending(run);
}

// The dialogue went well and only the result's own write fails: the reader
// leaves once it has seen the fourth prompt.
TEST(LostOutput, AResultWrittenToAReaderThatHasGoneIsAFailure)
{
    Launch launch;
    launch.ignore_sigpipe = true;
    CalkaProcess calka(launch);
    calka.send("0\n2\n2500\n");
    ASSERT_TRUE(calka.wait_for_output_ending(kPrompts, 10s)) << "output so far: " << calka.out();
    calka.close_output();
    calka.send("1.3\n");
    EXPECT_TRUE(reported_write_failure(calka.finish(10s), EPIPE));
}

// The first prompt cannot be shown, so nobody will answer it: the run ends
// while standard input is still open.
TEST(LostOutput, AnUnwrittenPromptIsNotWaitedOn)
{
    Launch launch;
    launch.output = Output::closed;
    CalkaProcess calka(launch);
    EXPECT_TRUE(reported_write_failure(calka.finish(10s), EBADF));
}

}  // namespace
