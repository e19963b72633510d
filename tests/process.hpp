// Runs a program as a child process with its standard streams on pipes, a
// pseudo-terminal or a failing device, so that tests meet it exactly as a user
// or a script does: with SIGPIPE at its default action, as a shell starts it,
// unless a test asks otherwise.
#pragma once

#include <chrono>
#include <string>
#include <vector>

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

// Where the program's standard input comes from.
enum class Input {
    pipe,              // written by the test
    nonblocking_pipe,  // the same, but a read that finds it empty fails with EAGAIN, as a parent may leave it
    directory,         // the root directory, which every read fails on
    terminal,          // a pseudo-terminal, which is standard output too: the test types, and reads the screen
};

// Where the program's standard output goes, unless it is a terminal.
enum class Output {
    pipe,         // read by the test
    closed,       // no descriptor 1 at all, as after `>&-`
    full_device,  // /dev/full, where every write fails with ENOSPC
    reader_gone,  // a pipe whose read end is closed before the program starts
};

struct Launch {
    std::string program;  // a path, or a name looked up in PATH
    std::vector<std::string> args;
    Input input = Input::pipe;
    std::string typed_ahead;  // in standard input's pipe before the program starts, at most 64 KiB
    Output output = Output::pipe;
    bool ignore_sigpipe = false;  // start the program with SIGPIPE ignored, as some supervisors do
};

class Process {
public:
    explicit Process(const Launch& launch);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // Queues text for the program's standard input, which takes it as fast
    // as the program reads, while the test waits for output or for the end:
    // so no input, however long, is waited on past a deadline. Text that the
    // program is no longer there to read is dropped.
    void send(const std::string& text);
    // Ends standard input once what is queued is taken.
    void close_input();
    // Stops reading the program's standard output, as a reader that has gone.
    void close_output();
    // Waits until the standard output so far is `expected`; gives up at once
    // where it can no longer become that, having gone another way or past it.
    bool wait_for_output(const std::string& expected, std::chrono::milliseconds timeout);
    // Waits until the program has taken all the input queued, or is gone.
    bool wait_for_input_taken(std::chrono::milliseconds timeout);
    // Waits, until the deadline, for the output streams to end and the program
    // to exit, and kills it if it has not. Standard input is left as it is.
    Outcome finish(std::chrono::milliseconds timeout);

    const std::string& out() const { return out_; }

private:
    template <class Done>
    bool pump(std::chrono::steady_clock::time_point deadline, Done done);
    void feed();

    pid_t pid_ = -1;
    Fd in_;
    std::string input_;  // queued, and not yet taken
    std::size_t taken_ = 0;
    bool closing_ = false;
    Fd out_fd_;
    Fd err_fd_;
    std::string out_;
    std::string err_;
};

// Long enough for the slowest run of the suite: 17 million draws took 10 s in
// a sanitizer build while CI's other builds ran. Under valgrind or emulation,
// where such runs take minutes, their test presets leave them out. A run that
// has not ended by then never will.
constexpr std::chrono::milliseconds kDeadline = std::chrono::minutes(2);

// Starts the program, gives it `input`, ends its standard input, and waits
// for it to end.
Outcome run_program(const Launch& launch, const std::string& input, std::chrono::milliseconds timeout = kDeadline);
