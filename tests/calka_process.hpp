// Runs a built calka as a child process with its standard streams on pipes,
// so that tests meet the program exactly as a user or a script does: with
// SIGPIPE at its default action, as a shell starts it, unless a test asks.
#pragma once

#include <chrono>
#include <string>

#include <sys/types.h>

// Owns one open file descriptor.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(Fd&& other) noexcept : fd_(other.release()) {}
    Fd& operator=(Fd&& other) noexcept
    {
        reset(other.release());
        return *this;
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    int release()
    {
        int fd = fd_;
        fd_ = -1;
        return fd;
    }
    void reset(int fd = -1);

private:
    int fd_ = -1;
};

struct Outcome {
    enum class Ending {
        exited,     // by itself; `code` is its exit status
        signalled,  // killed by a signal it did not catch; `code` is the signal
        timed_out,  // still running at the deadline, so killed by the test
    };
    Ending ending = Ending::timed_out;
    int code = -1;
    std::string out;
    std::string err;

    bool exited_with(int status) const { return ending == Ending::exited && code == status; }
};

// "exited with status 0", "killed by signal 13 (Broken pipe)", ...
std::string describe_ending(const Outcome& run);

// Where the program's standard output goes.
enum class Output {
    pipe,         // read by the test
    closed,       // no descriptor 1 at all, as after `>&-`
    full_device,  // /dev/full, where every write fails with ENOSPC
    reader_gone,  // a pipe whose read end is closed before the program starts
};

struct Launch {
    const char* program = CALKA_PATH;  // the build under test
    Output output = Output::pipe;
    bool ignore_sigpipe = false;  // start the program with SIGPIPE ignored, as some supervisors do
};

class CalkaProcess {
public:
    explicit CalkaProcess(const Launch& launch = {});
    ~CalkaProcess();
    CalkaProcess(const CalkaProcess&) = delete;
    CalkaProcess& operator=(const CalkaProcess&) = delete;

    // Writes to the program's standard input at once. Test inputs are far
    // smaller than a pipe's buffer, so this never waits for the program; text
    // sent after the program has stopped reading is dropped.
    void send(const std::string& text);
    void close_input();
    // Waits until the standard output so far ends with `suffix`.
    bool wait_for_output_ending(const std::string& suffix, std::chrono::milliseconds timeout);
    // Waits, until the deadline, for the output streams to end and the program
    // to exit, and kills it if it has not. Standard input is left as it is.
    Outcome finish(std::chrono::milliseconds timeout);

    const std::string& out() const { return out_; }

private:
    template <class Done>
    bool pump(std::chrono::steady_clock::time_point deadline, Done done);

    pid_t pid_ = -1;
    Fd in_;
    Fd out_fd_;
    Fd err_fd_;
    std::string out_;
    std::string err_;
};

constexpr std::chrono::milliseconds kDeadline = std::chrono::seconds(30);

// Answers the whole dialogue from `input`, then ends standard input.
Outcome run_calka(const std::string& input, const Launch& launch = {}, std::chrono::milliseconds timeout = kDeadline);
