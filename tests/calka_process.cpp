/*
 * Runs a child program with its standard streams on pipes and gathers what it writes, all in one
 * thread. Sent text is only queued; flush_pending writes as much as the pipe takes, called by
 * close_input and on each turn of pump. That loop also drains both outputs, so that a child
 * blocked on one full pipe cannot stall the other. finish comes last, since it reaps the child;
 * the destructor kills and reaps one that was never finished.
 */
#include "calka_process.hpp"

#include <cerrno>
#include <csignal>
#include <system_error>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

const std::string kPrompts =
    "Podaj poczatek przedzialu do wyznaczania calki: "
    "Podaj koniec przedzialu do wyznaczania calki: "
    "Podaj ilosc losowan: "
    "Podaj maksimum funkcji w tym przedziale: ";

namespace {

[[noreturn]] void fail(const char* what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

// Leaves -1 behind, so that closing twice does nothing and pump sees the stream as ended.
void close_fd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// Takes what one ready output stream has; closes it at its end.
void drain(short revents, int& fd, std::string& sink)
{
    // Any event leads to a read, not just POLLIN: at a hang-up with nothing left, read returns 0,
    // which closes the stream.
    if (revents == 0)
        return;
    char buf[4096];
    ssize_t got = ::read(fd, buf, sizeof buf);
    if (got > 0)
        sink.append(buf, static_cast<std::size_t>(got));
    else if (got == 0 || errno != EINTR)
        close_fd(fd);
}

}  // namespace

CalkaProcess::CalkaProcess(const char* program)
{
    // The program may exit before it has read everything it was sent; that
    // must show as a short write, not kill the test.
    std::signal(SIGPIPE, SIG_IGN);

    int in[2];
    int out_pipe[2];
    int err_pipe[2];
    // Close-on-exec keeps the pipes' original descriptors out of the child: with a copy of its own
    // input's write end, it would never see the end of input. The dup2 copies do not carry the
    // flag.
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out_pipe, O_CLOEXEC) != 0 || ::pipe2(err_pipe, O_CLOEXEC) != 0)
        fail("pipe2");
    // posix_spawn rather than fork: forking a test process that runs under a
    // sanitizer copies its huge shadow mappings, thousands of times over.
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, out_pipe[1], STDOUT_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, err_pipe[1], STDERR_FILENO);
    char* const argv[] = {const_cast<char*>(program), nullptr};
    int spawned = ::posix_spawn(&pid_, program, &actions, nullptr, argv, environ);
    ::posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        // posix_spawn returns its error instead of setting errno, from which fail takes the
        // reason.
        errno = spawned;
        pid_ = -1;
        fail(program);
    }
    ::close(in[0]);
    ::close(out_pipe[1]);
    ::close(err_pipe[1]);
    in_ = in[1];
    out_fd_ = out_pipe[0];
    err_fd_ = err_pipe[0];
    ::fcntl(in_, F_SETFL, O_NONBLOCK);
}

CalkaProcess::~CalkaProcess()
{
    close_fd(in_);
    close_fd(out_fd_);
    close_fd(err_fd_);
    // finish sets pid_ to -1 once the child is reaped, so a number the system may have reused is
    // never signalled.
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

void CalkaProcess::send(const std::string& text)
{
    pending_ += text;
}

void CalkaProcess::close_input()
{
    // Text the pipe cannot take yet stays queued; the flag makes a later flush close the pipe once
    // the queue is empty.
    close_when_sent_ = true;
    flush_pending();
}

void CalkaProcess::flush_pending()
{
    while (in_ >= 0 && !pending_.empty()) {
        ssize_t n = ::write(in_, pending_.data(), pending_.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // The pipe is full: the rest waits until pump's poll reports room.
            if (errno == EAGAIN)
                return;
            pending_.clear();  // EPIPE: the program has stopped reading
            break;
        }
        // A write may be partial: if 65536 of 100000 bytes are taken, 34464 stay queued.
        pending_.erase(0, static_cast<std::size_t>(n));
    }
    if (close_when_sent_ && pending_.empty())
        close_fd(in_);
}

template <class Done>
bool CalkaProcess::pump(std::chrono::steady_clock::time_point deadline, Done done)
{
    while (!done()) {
        flush_pending();
        if (out_fd_ < 0 && err_fd_ < 0)
            return done();
        // Rounded down to whole milliseconds, so with 0.9 ms left the wait is already over.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        // poll skips negative descriptors: a closed stream, or no input to send.
        pollfd fds[] = {{out_fd_, POLLIN, 0}, {err_fd_, POLLIN, 0}, {pending_.empty() ? -1 : in_, POLLOUT, 0}};
        // Input is polled only while text is queued, since a pipe with room is always writable and
        // would make this loop spin.
        if (::poll(fds, 3, static_cast<int>(left.count())) < 0 && errno != EINTR)
            fail("poll");
        drain(fds[0].revents, out_fd_, out_);
        drain(fds[1].revents, err_fd_, err_);
    }
    return true;
}

bool CalkaProcess::wait_for_output_ending(const std::string& suffix, std::chrono::milliseconds timeout)
{
    auto ends = [&] {
        // The size is checked first, as the unsigned subtraction would wrap around for an output
        // shorter than the suffix.
        return out_.size() >= suffix.size() && out_.compare(out_.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    return pump(std::chrono::steady_clock::now() + timeout, ends);
}

Outcome CalkaProcess::finish(std::chrono::milliseconds timeout)
{
    auto deadline = std::chrono::steady_clock::now() + timeout;
    bool ended = pump(deadline, [&] { return out_fd_ < 0 && err_fd_ < 0; });
    Outcome outcome;
    if (!ended)
        ::kill(pid_, SIGKILL);
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0) {
        if (errno != EINTR)
            fail("waitpid");
    }
    pid_ = -1;
    // A child that missed the deadline does not count as exited, even if it ended by itself just
    // before the kill.
    outcome.exited = ended && WIFEXITED(status);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.out = out_;
    outcome.err = err_;
    return outcome;
}

Outcome run_calka(const std::string& input, const char* program, std::chrono::milliseconds timeout)
{
    CalkaProcess calka(program);
    // Queued before the input is closed: close_input with an empty queue closes the pipe at once,
    // and later text would never be written.
    calka.send(input);
    calka.close_input();
    return calka.finish(timeout);
}
