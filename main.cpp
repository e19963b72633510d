// Hit-or-miss Monte Carlo estimate of the integral of e^(-x^2) + sin x over an
// interval typed in by the user, on a grid of 101 x 101 nodes.

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <system_error>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

// Capacity of the arrays of drawn points.
constexpr int TABs = 2500;

// The integrand.
static double f(double x)
{
    double e = std::exp(-x * x);
    double fx = e + std::sin(x);
    return fx;
}

// One of the 101 equally spaced values from a to b, ends included, from one
// value of the C library's generator, which is never seeded: so equal answers
// give equal estimates on one platform.
static double rand(double a, double b)
{
    int r = std::rand();
    int j = r % 101;
    double y = a + (j * 0.01) * (b - a);
    return y;
}

// One line on standard error, as other tools say what failed, and errno's why.
static void complain(const char* what, int reason)
{
    std::cerr << "calka: " << what;
    if (reason != 0)
        std::cerr << ": " << std::strerror(reason);
    std::cerr << '\n';
}

// Writes `text` at once: answers are read from the stream buffer, which the
// tie of std::cin to std::cout does not flush. Output that cannot be written
// ends the run, as it ends other tools, with status 1: no lost result passes
// for a delivered one, nor is anybody asked a question never shown.
template <class Text>
static void put(const Text& text)
{
    errno = 0;  // so that an errno left by something else never passes for the reason
    if (std::cout << text << std::flush)
        return;
    complain("cannot write to standard output", errno);
    std::exit(1);
}

// A number's nearest double depends only on its first 768 significant digits,
// whether a non-zero one follows, and its exponent: no midpoint between two
// doubles has more (2^-1022 - 2^-1075 has 768).
constexpr std::size_t kept_digits = 768;

// The nearest double of 0.<digits> x 10^scale, or of a little more where a
// non-zero digit was dropped (the short form's last digit, 1); past a scale of
// 9999 all overflow or underflow. from_chars rounds right where MinGW-w64's
// strtod does not, but leaves to strtod values out of range, which for GCC 11's
// are subnormals too; libc++ has no from_chars for double.
static double nearest_double(const char* digits, std::size_t count, bool dropped, std::int64_t scale)
{
    char form[sizeof "0." + kept_digits + sizeof "1e-9999" - 1];
    std::snprintf(form, sizeof form, "0.%.*s%ce%d", static_cast<int>(count), digits, dropped ? '1' : '0',
                  static_cast<int>(std::clamp<std::int64_t>(scale, -9999, 9999)));
#ifdef __cpp_lib_to_chars
    double value = 0;
    if (std::from_chars(form, form + std::strlen(form), value).ec == std::errc())
        return value;
#endif
    return std::strtod(form, nullptr);
}

// Asks a question and reads its answer: after white space, a token that is
// wholly a decimal number [+-]? (digits [. digits?] | . digits) ([eE] [+-]?
// digits)?, of any length, as its nearest double; standard libraries differ in
// what else they take (hexadecimal, inf, nan). Another form, a number whose
// nearest double is infinite, the end of input or a read error fails this read
// and every later one, with the answer NaN, so that a broken dialogue never
// ends in a number that looks like one.
static double ask(const char* question)
{
    put(question);
    auto is_digit = [](int ch) { return ch >= '0' && ch <= '9'; };
    // The "C" locale's white space, which the program never leaves: ' ', \t, \n, \v, \f, \r.
    auto is_blank = [](int ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); };
    // `c` is the next character, or the end of input. The next is asked for
    // only once `c` is taken, so that a read never waits at a terminal for
    // input that its answer does not need; after a failed read, none is.
    constexpr int end = std::streambuf::traits_type::eof();
    std::streambuf& in = *std::cin.rdbuf();
    int c = std::cin.good() ? in.sgetc() : end;
    while (is_blank(c))
        c = in.snextc();
    bool negative = c == '-';
    if (c == '-' || c == '+')
        c = in.snextc();

    // Scanned, not stored, so that memory stays put however long the token
    // is; no count of digits nears scale's limits, and an exponent stops at 10^17.
    char kept[kept_digits];
    std::size_t count = 0;
    bool dropped = false;
    std::int64_t scale = 0;
    bool well_formed = false;
    for (bool fraction = false; is_digit(c) || (c == '.' && !fraction); c = in.snextc()) {
        if (c == '.') {
            fraction = true;
            continue;
        }
        well_formed = true;
        if (count == 0 && c == '0') {  // a leading zero only moves the point
            scale -= fraction ? 1 : 0;
            continue;
        }
        scale += fraction ? 0 : 1;
        if (count < kept_digits)
            kept[count++] = static_cast<char>(c);
        else
            dropped = dropped || c != '0';
    }
    if (well_formed && (c == 'e' || c == 'E')) {
        c = in.snextc();
        bool down = c == '-';
        if (c == '-' || c == '+')
            c = in.snextc();
        well_formed = is_digit(c);
        std::int64_t exponent = 0;
        for (; is_digit(c); c = in.snextc())
            exponent = std::min<std::int64_t>(exponent * 10 + (c - '0'), 100'000'000'000'000'000);
        scale += down ? -exponent : exponent;
    }
    if (c == end && std::cin.good()) {
        // Known here, so that no later read asks the C library again: after
        // Ctrl+D at a terminal, one whose end of file is not sticky would wait.
        std::cin.setstate(std::ios::eofbit);
        if (std::ferror(stdin) != 0) {
            complain("cannot read standard input", errno);
            std::cin.setstate(std::ios::failbit);
        }
    }
    if (well_formed && (c == end || is_blank(c)) && !std::cin.fail()) {
        double value = nearest_double(kept, count, dropped, scale);
        if (std::isfinite(value))
            return negative ? -value : value;
    }
    std::cin.setstate(std::ios::failbit);
    return std::nan("");
}

int main()
{
#ifdef _WIN32
    // The bytes as Linux reads them: text mode would end the input at a 0x1A
    // byte, and after a carriage return wait to see if a line feed follows.
    _setmode(_fileno(stdin), _O_BINARY);
#endif
    double k = 0;
    double pp = ask("Podaj poczatek przedzialu do wyznaczania calki: ");
    double kp = ask("Podaj koniec przedzialu do wyznaczania calki: ");
    double N = ask("Podaj ilosc losowan: ");
    double max = ask("Podaj maksimum funkcji w tym przedziale: ");

    // After a failed read the estimate is NaN whatever is drawn, so nothing is.
    if (!std::cin.fail()) {
        // Every draw is counted; the first TABs points are kept at their index.
        double x[TABs] = {};
        double y[TABs] = {};
        double xs = 0;
        double ys = 0;
        // Compared as a double, as a NaN or a huge count converted to an
        // integer is undefined; 64 bits, as 2^31 draws take only a minute.
        for (std::int64_t i = 0; static_cast<double>(i) < N; ++i) {
            double& xi = i < TABs ? x[i] : xs;
            double& yi = i < TABs ? y[i] : ys;
            xi = rand(pp, kp);
            yi = rand(0, max);
            // Strictly above: a point on the curve, or a NaN, is a miss. No
            // branch: hits fall at random, so one would be mispredicted often.
            k += f(xi) > yi ? 1 : 0;
        }
    }

    double calka = k / N * (kp - pp) * max;
    put(calka);
    // A read error was reported as it happened; the status tells a script.
    return std::ferror(stdin) != 0 ? 1 : 0;
}
