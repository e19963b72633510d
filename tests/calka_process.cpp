#include "calka_process.hpp"

#include <cerrno>
#include <csignal>
#include <system_error>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

const std::string kPrompts = "Podaj poczatek przedzialu do wyznaczania calki: "
                             "Podaj koniec przedzialu do wyznaczania calki: "
                             "Podaj ilosc losowan: "
                             "Podaj maksimum funkcji w tym przedziale: ";

namespace {

[[noreturn]] void fail(const char* what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

void close_fd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

}  // namespace

CalkaProcess::CalkaProcess()
{
    // The program may exit before it has read everything it was sent; that
    // must show as a short write, not kill the test.
    std::signal(SIGPIPE, SIG_IGN);

    int in[2];
    int out[2];
    int err[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0)
        fail("pipe2");
    pid_ = ::fork();
    if (pid_ < 0)
        fail("fork");
    if (pid_ == 0) {
        ::dup2(in[0], STDIN_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(err[1], STDERR_FILENO);
        char* const argv[] = {const_cast<char*>(CALKA_PATH), nullptr};
        ::execv(CALKA_PATH, argv);
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    in_ = in[1];
    out_fd_ = out[0];
    err_fd_ = err[0];
    ::fcntl(in_, F_SETFL, O_NONBLOCK);
}

CalkaProcess::~CalkaProcess()
{
    close_fd(in_);
    close_fd(out_fd_);
    close_fd(err_fd_);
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
            if (errno == EAGAIN)
                return;
            pending_.clear();  // EPIPE: the program has stopped reading
            break;
        }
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
        pollfd fds[3];
        nfds_t n = 0;
        int* owners[3];
        auto watch = [&](int& fd, short events) {
            if (fd >= 0) {
                fds[n] = pollfd{fd, events, 0};
                owners[n++] = &fd;
            }
        };
        watch(out_fd_, POLLIN);
        watch(err_fd_, POLLIN);
        if (!pending_.empty())
            watch(in_, POLLOUT);
        if (n == 0)
            return done();
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        int ready = ::poll(fds, n, static_cast<int>(left.count()));
        if (ready < 0 && errno != EINTR)
            fail("poll");
        for (nfds_t k = 0; ready > 0 && k < n; ++k) {
            if (fds[k].revents == 0 || fds[k].events == POLLOUT)
                continue;  // input is written at the top of the loop
            char buf[4096];
            ssize_t got = ::read(fds[k].fd, buf, sizeof buf);
            if (got > 0)
                (*owners[k] == out_fd_ ? out_ : err_).append(buf, static_cast<std::size_t>(got));
            else if (got == 0 || errno != EINTR)
                close_fd(*owners[k]);
        }
    }
    return true;
}

bool CalkaProcess::wait_for_output_ending(const std::string& suffix, std::chrono::milliseconds timeout)
{
    auto ends = [&] {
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
    outcome.exited = ended && WIFEXITED(status);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.out = out_;
    outcome.err = err_;
    return outcome;
}

Outcome run_calka(const std::string& input, std::chrono::milliseconds timeout)
{
    CalkaProcess calka;
    calka.send(input);
    calka.close_input();
    return calka.finish(timeout);
}
