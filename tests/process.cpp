#include "process.hpp"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "text.hpp"

namespace {

[[noreturn]] void fail(const char* what, int error = errno)
{
    throw std::system_error(error, std::generic_category(), what);
}

struct Pipe {
    Fd read;
    Fd write;
};

Pipe make_pipe()
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        fail("pipe2");
    return {Fd(ends[0]), Fd(ends[1])};
}

// Writes all of `text`, waiting as long as it takes.
void write_all(const Fd& fd, const std::string& text)
{
    for (std::size_t done = 0; done < text.size();) {
        ssize_t n = ::write(fd.get(), text.data() + done, text.size() - done);
        if (n < 0 && errno != EINTR)
            fail("write");
        done += n > 0 ? static_cast<std::size_t>(n) : 0;
    }
}

// A pseudo-terminal, in the line discipline's defaults, as at an interactive
// shell: lines are edited and echoed, and Ctrl+D on an empty line is the end
// of input. The program gets `slave`; the test types on `master` and reads
// the screen from it.
struct Terminal {
    Fd master;
    Fd slave;
};

Terminal open_terminal()
{
    Fd master(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (!master || ::grantpt(master.get()) != 0 || ::unlockpt(master.get()) != 0)
        fail("posix_openpt");
    char name[128];
    int error = ::ptsname_r(master.get(), name, sizeof name);
    if (error != 0)
        fail("ptsname_r", error);
    Fd slave(::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (!slave)
        fail(name);
    return {std::move(master), std::move(slave)};
}

// Takes what one ready output stream has; closes it at its end (for a
// terminal, EIO once the program has closed its side).
void drain(short revents, Fd& fd, std::string& sink)
{
    if (revents == 0)
        return;
    char buf[65536];
    ssize_t got = ::read(fd.get(), buf, sizeof buf);
    if (got > 0)
        sink.append(buf, static_cast<std::size_t>(got));
    else if (got == 0 || (errno != EINTR && errno != EAGAIN))
        fd.reset();
}

// posix_spawn's attributes and file actions, destroyed on every path.
struct SpawnSetup {
    posix_spawnattr_t attr{};
    posix_spawn_file_actions_t actions{};
    SpawnSetup()
    {
        ::posix_spawnattr_init(&attr);
        ::posix_spawn_file_actions_init(&actions);
    }
    ~SpawnSetup()
    {
        ::posix_spawn_file_actions_destroy(&actions);
        ::posix_spawnattr_destroy(&attr);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
};

}  // namespace

void Fd::reset(int fd)
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = fd;
}

std::string describe_ending(const Outcome& run)
{
    std::ostringstream text;
    switch (run.ending) {
        case Outcome::Ending::exited:
            text << "exited with status " << run.code;
            break;
        case Outcome::Ending::signalled:
            text << "killed by signal " << run.code << " (" << ::strsignal(run.code) << ")";
            break;
        case Outcome::Ending::timed_out:
            text << "did not end by the deadline, so the test killed it";
            break;
    }
    return text.str();
}

Process::Process(const Launch& launch)
{
    // The test writes to pipes whose reader may have exited; that must show as
    // a short write, not kill the test. The program itself is started with
    // SIGPIPE at its default action again, unless the launch asks otherwise.
    std::signal(SIGPIPE, SIG_IGN);

    Pipe in;
    Terminal terminal;
    Pipe err = make_pipe();
    Pipe out_pipe;
    SpawnSetup setup;
    sigset_t defaults;
    sigemptyset(&defaults);
    if (!launch.ignore_sigpipe)
        sigaddset(&defaults, SIGPIPE);
    sigset_t none;
    sigemptyset(&none);
    ::posix_spawnattr_setsigdefault(&setup.attr, &defaults);
    ::posix_spawnattr_setsigmask(&setup.attr, &none);
    ::posix_spawnattr_setflags(&setup.attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    switch (launch.input) {
        case Input::pipe:
        case Input::nonblocking_pipe:
            in = make_pipe();
            if (launch.input == Input::nonblocking_pipe && ::fcntl(in.read.get(), F_SETFL, O_NONBLOCK) != 0)
                fail("fcntl");
            write_all(in.write, launch.typed_ahead);
            ::posix_spawn_file_actions_adddup2(&setup.actions, in.read.get(), STDIN_FILENO);
            break;
        case Input::directory:
            ::posix_spawn_file_actions_addopen(&setup.actions, STDIN_FILENO, "/", O_RDONLY, 0);
            break;
        case Input::terminal:
            terminal = open_terminal();
            in.write = Fd(::fcntl(terminal.master.get(), F_DUPFD_CLOEXEC, 0));
            ::posix_spawn_file_actions_adddup2(&setup.actions, terminal.slave.get(), STDIN_FILENO);
            ::posix_spawn_file_actions_adddup2(&setup.actions, terminal.slave.get(), STDOUT_FILENO);
            break;
    }
    ::posix_spawn_file_actions_adddup2(&setup.actions, err.write.get(), STDERR_FILENO);
    // A terminal is standard output too.
    if (launch.input != Input::terminal) {
        switch (launch.output) {
            case Output::pipe:
            case Output::reader_gone:
                out_pipe = make_pipe();
                if (launch.output == Output::reader_gone)
                    out_pipe.read.reset();
                ::posix_spawn_file_actions_adddup2(&setup.actions, out_pipe.write.get(), STDOUT_FILENO);
                break;
            case Output::closed:
                ::posix_spawn_file_actions_addclose(&setup.actions, STDOUT_FILENO);
                break;
            case Output::full_device:
                ::posix_spawn_file_actions_addopen(&setup.actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
                break;
        }
    }
    // posix_spawn rather than fork: forking a test process that runs under a
    // sanitizer copies its huge shadow mappings, thousands of times over.
    std::vector<std::string> words = {launch.program};
    words.insert(words.end(), launch.args.begin(), launch.args.end());
    std::vector<char*> argv(words.size() + 1, nullptr);
    std::transform(words.begin(), words.end(), argv.begin(), [](std::string& word) { return word.data(); });
    int spawned = ::posix_spawnp(&pid_, argv[0], &setup.actions, &setup.attr, argv.data(), environ);
    if (spawned != 0) {
        pid_ = -1;
        fail(argv[0], spawned);
    }
    in_ = std::move(in.write);
    if (in_ && ::fcntl(in_.get(), F_SETFL, O_NONBLOCK) != 0)
        fail("fcntl");
    out_fd_ = launch.input == Input::terminal ? std::move(terminal.master) : std::move(out_pipe.read);
    err_fd_ = std::move(err.read);
}

Process::~Process()
{
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

void Process::send(const std::string& text)
{
    input_ += text;
    feed();
}

void Process::close_input()
{
    closing_ = true;
    feed();
}

// Writes what the pipe takes now, without waiting.
void Process::feed()
{
    while (in_ && taken_ < input_.size()) {
        ssize_t n = ::write(in_.get(), input_.data() + taken_, input_.size() - taken_);
        if (n >= 0)
            taken_ += static_cast<std::size_t>(n);
        else if (errno == EAGAIN)
            return;
        else if (errno != EINTR)
            in_.reset();  // EPIPE: the program has stopped reading
    }
    input_.clear();
    taken_ = 0;
    if (closing_)
        in_.reset();
}

void Process::close_output()
{
    out_fd_.reset();
}

template <class Done>
bool Process::pump(std::chrono::steady_clock::time_point deadline, Done done)
{
    while (!done()) {
        if (!out_fd_ && !err_fd_)
            return done();
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        // poll skips negative descriptors: a stream that has ended, or input
        // with nothing left to write.
        int unwritten = in_ && taken_ < input_.size() ? in_.get() : -1;
        pollfd fds[] = {{out_fd_.get(), POLLIN, 0}, {err_fd_.get(), POLLIN, 0}, {unwritten, POLLOUT, 0}};
        if (::poll(fds, 3, static_cast<int>(left.count())) < 0 && errno != EINTR)
            fail("poll");
        drain(fds[0].revents, out_fd_, out_);
        drain(fds[1].revents, err_fd_, err_);
        if (fds[2].revents != 0)
            feed();
    }
    return true;
}

bool Process::wait_for_output(const std::string& expected, std::chrono::milliseconds timeout)
{
    pump(std::chrono::steady_clock::now() + timeout, [&] { return !starts_with(expected, out_) || out_ == expected; });
    return out_ == expected;
}

bool Process::wait_for_input_taken(std::chrono::milliseconds timeout)
{
    return pump(std::chrono::steady_clock::now() + timeout, [&] { return !in_ || taken_ == input_.size(); });
}

Outcome Process::finish(std::chrono::milliseconds timeout)
{
    auto deadline = std::chrono::steady_clock::now() + timeout;
    pump(deadline, [&] { return !out_fd_ && !err_fd_; });
    // The streams can end before the process does (or the program may have
    // closed them itself), so the wait for its exit keeps to the deadline too.
    int status = 0;
    pid_t ended = 0;
    for (;;) {
        ended = ::waitpid(pid_, &status, WNOHANG);
        if (ended < 0 && errno == EINTR)
            ended = 0;
        if (ended != 0 || std::chrono::steady_clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    bool timed_out = ended == 0;
    if (timed_out) {
        ::kill(pid_, SIGKILL);
        while ((ended = ::waitpid(pid_, &status, 0)) < 0 && errno == EINTR) {
        }
    }
    if (ended < 0)
        fail("waitpid");
    pid_ = -1;

    Outcome outcome;
    if (timed_out) {
        outcome.ending = Outcome::Ending::timed_out;
    } else if (WIFEXITED(status)) {
        outcome.ending = Outcome::Ending::exited;
        outcome.code = WEXITSTATUS(status);
    } else {
        outcome.ending = Outcome::Ending::signalled;
        outcome.code = WTERMSIG(status);
    }
    outcome.out = out_;
    outcome.err = err_;
    return outcome;
}

Outcome run_program(const Launch& launch, const std::string& input, std::chrono::milliseconds timeout)
{
    Process process(launch);
    process.send(input);
    process.close_input();
    return process.finish(timeout);
}
