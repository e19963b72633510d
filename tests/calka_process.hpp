// Runs a built calka as a child process with its three standard streams on
// pipes, so that tests meet the program exactly as a user or a script does.
#pragma once

#include <chrono>
#include <string>

#include <sys/types.h>

struct Outcome {
    std::string out;
    std::string err;
    bool exited = false;  // false when it had to be killed at the deadline
    int status = -1;      // exit status, valid when exited
};

// The build under test.
inline const char* const kCalka = CALKA_PATH;

class CalkaProcess {
public:
    explicit CalkaProcess(const char* program = kCalka);
    ~CalkaProcess();
    CalkaProcess(const CalkaProcess&) = delete;
    CalkaProcess& operator=(const CalkaProcess&) = delete;

    // Queues text for the program's standard input; it is written as the
    // program reads it, while one of the waits below runs.
    void send(const std::string& text);
    // Closes the program's standard input once everything queued is written.
    void close_input();
    // Waits until the standard output so far ends with `suffix`.
    bool wait_for_output_ending(const std::string& suffix, std::chrono::milliseconds timeout);
    // Waits for both output streams to end and the program to exit; kills it
    // at the deadline. Standard input is left as it is.
    Outcome finish(std::chrono::milliseconds timeout);

    const std::string& out() const { return out_; }

private:
    template <class Done>
    bool pump(std::chrono::steady_clock::time_point deadline, Done done);
    void flush_pending();

    pid_t pid_ = -1;
    int in_ = -1;
    int out_fd_ = -1;
    int err_fd_ = -1;
    std::string pending_;
    bool close_when_sent_ = false;
    std::string out_;
    std::string err_;
};

// Answers the whole dialogue from `input`, then ends standard input.
Outcome run_calka(const std::string& input, const char* program = kCalka,
                  std::chrono::milliseconds timeout = std::chrono::seconds(30));

// What calka writes before its result: the four prompts, one after the other.
extern const std::string kPrompts;

// How the platform's stream writes a NaN result; the sign bit is its business.
inline bool is_nan_text(const std::string& text)
{
    return text == "nan" || text == "-nan";
}
