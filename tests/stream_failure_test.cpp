// A standard stream that fails must not pass for a success. Output that
// cannot be written: the run says on standard error what failed and exits 1,
// without waiting for answers to prompts that nobody saw. An answer that could
// not be read: that is no end of input, which would take the digits so far for
// the whole number; the answer fails, the run says why and goes on as after
// any failed answer, to the result NaN, and exits 1.

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "calka.hpp"
#include "dialogue.hpp"
#include "rows.hpp"
#include "text.hpp"

namespace {

using rows::operator<<;

// Exit status 1 and one line on standard error, as other tools report a
// failed write or read: the program, what failed, and the C library's text for
// the errno of that call. A Windows program ends its text lines with CR LF,
// and its C runtime has its own errno for a pipe without a reader and for a
// directory (Wine's gives EINVAL): there any reason will do for those.
::testing::AssertionResult reported_failure(const Outcome& run, const std::string& what, int error)
{
    const std::string start = "calka: " + what + ": ";
    const std::string end = calka_is_windows() ? "\r\n" : "\n";
    bool any_reason = calka_is_windows() && (error == EPIPE || error == EISDIR);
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

const char* const kCannotRead = "cannot read standard input";
const char* const kCannotWrite = "cannot write to standard output";

::testing::AssertionResult reported_failure_to_write(const Outcome& run, int error)
{
    return reported_failure(run, kCannotWrite, error);
}

// The run went on after a failed read as after any failed answer: every
// prompt, and the result NaN.
::testing::AssertionResult went_on_to_nan(const Outcome& run)
{
    if (starts_with(run.out, kPrompts) && is_nan_text(run.out.substr(kPrompts.size())))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "output " << ::testing::PrintToString(run.out);
}

struct Failure {
    const char* name;
    Input input;
    Output output;
    bool ignore_sigpipe;
    const char* typed;  // in standard input when the run starts
    const char* what;   // kCannotRead or kCannotWrite
    int error;          // what the failed call gives
};

class FailedStream : public ::testing::TestWithParam<Failure> {};

// Standard input is left open, so that a run that took a failed read for the
// end of input would still end, but with a number, and one that waited for
// answers to prompts that nobody saw would not end.
TEST_P(FailedStream, ExitsOneWithAMessage)
{
    const Failure& failure = GetParam();
    if (failure.output == Output::full_device && ::access("/dev/full", W_OK) != 0)
        GTEST_SKIP() << "no /dev/full here";
    if (failure.input == Input::nonblocking_pipe && calka_is_windows())
        GTEST_SKIP() << "under Wine a read from an empty non-blocking pipe waits for input rather than failing";
    Launch launch = calka_launch();
    launch.input = failure.input;
    launch.output = failure.output;
    launch.ignore_sigpipe = failure.ignore_sigpipe;
    launch.typed_ahead = failure.typed;
    Process calka(launch);
    Outcome run = calka.finish(kDeadline);
    EXPECT_TRUE(reported_failure(run, failure.what, failure.error));
    if (std::string(failure.what) == kCannotRead) {
        EXPECT_TRUE(went_on_to_nan(run));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Streams, FailedStream,
    ::testing::Values(
        // Nothing is typed: the first prompt is the write that fails, and
        // nobody will answer it.
        Failure{"output_closed", Input::pipe, Output::closed, false, "", kCannotWrite, EBADF},
        Failure{"output_to_a_full_device", Input::pipe, Output::full_device, false, "", kCannotWrite, ENOSPC},
        // As many scripts and supervisors start their children.
        Failure{"output_reader_gone_with_sigpipe_ignored", Input::pipe, Output::reader_gone, true, "", kCannotWrite,
                EPIPE},
        // The user is still typing the fourth answer, 0.1234, when the read
        // finds the pipe empty: the answer is not 0.12.
        Failure{"input_emptied_in_an_answer", Input::nonblocking_pipe, Output::pipe, false, "0 1 10 0.12", kCannotRead,
                EAGAIN},
        Failure{"input_empty_at_the_start", Input::nonblocking_pipe, Output::pipe, false, "", kCannotRead, EAGAIN},
        Failure{"input_a_directory", Input::directory, Output::pipe, false, "", kCannotRead, EISDIR}),
    ::testing::PrintToStringParamName());

// With SIGPIPE at its default, as a shell starts a program, a POSIX calka
// dies of it, as other tools do. Windows has no SIGPIPE: there the write fails
// like any other.
TEST(LostOutput, APipeWithoutAReaderEndsTheRunAsThePlatformDoes)
{
    Launch launch = calka_launch();
    launch.output = Output::reader_gone;
    Outcome run = run_program(launch, "0 2 2500 1.3\n");
    if (calka_is_windows()) {
        EXPECT_TRUE(reported_failure_to_write(run, EPIPE));
        return;
    }
    EXPECT_EQ(run.ending, Outcome::Ending::signalled) << describe_ending(run);
    EXPECT_EQ(run.code, SIGPIPE) << describe_ending(run);
}

// The dialogue went well and only the result's own write fails: the reader
// leaves once it has seen the fourth prompt.
TEST(LostOutput, AResultWrittenToAReaderThatHasGoneIsAFailure)
{
    Launch launch = calka_launch();
    launch.ignore_sigpipe = true;
    Process calka(launch);
    calka.send("0\n2\n2500\n");
    ASSERT_TRUE(calka.wait_for_output(kPrompts, kDeadline)) << "output so far: " << calka.out();
    calka.close_output();
    calka.send("1.3\n");
    EXPECT_TRUE(reported_failure_to_write(calka.finish(kDeadline), EPIPE));
}

}  // namespace
