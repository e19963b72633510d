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
#include <limits>
#include <string>
#include <string_view>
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

// One of the 101 equally spaced values from a to b, both ends included, taken
// from exactly one value of the C library's generator. The generator is never
// seeded, so equal answers give equal estimates on one platform.
static double rand(double a, double b)
{
    int r = std::rand();
    int j = r % 101;
    double y = a + (j * 0.01) * (b - a);
    return y;
}

// One line on standard error, as other command-line tools say what failed:
// the program, what it could not do, and the reason that errno gave, if any.
static void complain(const char* what, int reason)
{
    std::cerr << "calka: " << what;
    if (reason != 0)
        std::cerr << ": " << std::strerror(reason);
    std::cerr << '\n';
}

// Reads one answer: after white space, a token that is wholly a decimal number
// [+-]? (digits [. digits?] | . digits) ([eE] [+-]? digits)?, of any length, as
// its nearest double. The form is checked here because standard libraries
// differ in what else their extraction takes for a number (hexadecimal, inf,
// nan). Another form, a number whose nearest double is infinite, the end of
// input or a read error fails this read and every later one: the answer is
// NaN, so that a broken dialogue never ends in a number that looks like one.
static double read_answer()
{
    constexpr int end = std::char_traits<char>::eof();
    constexpr std::string_view blank = " \t\n\v\f\r";  // the "C" locale's, which the program never leaves
    constexpr std::string_view digit = "0123456789";
    // A token is scanned, not stored, so that memory stays the same however
    // long it is. Its nearest double depends only on its first 768 significant
    // digits, whether a non-zero digit follows, and its decimal exponent: no
    // midpoint between two doubles has more (2^-1022 - 2^-1075 has 768).
    constexpr std::size_t kept_digits = 768;

    // `c` is the next character, or the end of input. The next one is asked
    // for only once `c` is taken, so that a read never waits at a terminal for
    // input that its answer does not need; after a failed read, none is.
    std::streambuf& in = *std::cin.rdbuf();
    int c = std::cin.good() ? in.sgetc() : end;
    auto is = [&c](std::string_view set) {
        return c != end && set.find(static_cast<char>(c)) != std::string_view::npos;
    };
    while (is(blank))
        c = in.snextc();
    bool negative = c == '-';
    if (is("+-"))
        c = in.snextc();

    // The magnitude is 0.<kept> x 10^scale, and a little more if a non-zero
    // digit was dropped. No input is long enough for a count of its digits to
    // come near the limits of scale; an exponent's value is held at 10^17.
    char kept[kept_digits];
    std::size_t kept_count = 0;
    bool dropped = false;
    std::int64_t scale = 0;
    bool number = false;
    for (bool fraction = false; is(digit) || (c == '.' && !fraction); c = in.snextc()) {
        if (c == '.') {
            fraction = true;
            continue;
        }
        number = true;
        if (kept_count == 0 && c == '0') {
            // A leading zero: nothing before the point, a power of ten less after it.
            if (fraction)
                --scale;
            continue;
        }
        if (!fraction)
            ++scale;
        if (kept_count < kept_digits)
            kept[kept_count++] = static_cast<char>(c);
        else
            dropped = dropped || c != '0';
    }
    if (number && is("eE")) {
        c = in.snextc();
        bool down = c == '-';
        if (is("+-"))
            c = in.snextc();
        number = is(digit);  // an exponent has at least one digit
        std::int64_t exponent = 0;
        for (; is(digit); c = in.snextc())
            exponent = std::min<std::int64_t>(exponent * 10 + (c - '0'), 100'000'000'000'000'000);
        scale += down ? -exponent : exponent;
    }
    number = number && (c == end || is(blank));
    if (c == end && std::cin.good()) {
        if (std::ferror(stdin) != 0) {
            complain("cannot read standard input", errno);
            number = false;
        }
        // Known here, so that no later read asks the C library again: after
        // Ctrl+D at a terminal, one whose end of file is not sticky would wait.
        std::cin.setstate(std::ios::eofbit);
    }

    // The short form rounds as the whole token: its 1 after the kept digits
    // stands for the dropped ones. Beyond an exponent of 9999 every such
    // number overflows or underflows, and every library reads that far.
    char form[kept_digits + 16];
    std::snprintf(form, sizeof form, "0.%.*s%ce%d", static_cast<int>(kept_count), kept, dropped ? '1' : '0',
                  static_cast<int>(std::clamp<std::int64_t>(scale, -9999, 9999)));
#ifdef __cpp_lib_to_chars
    // MinGW-w64's strtod misrounds some of these; from_chars rounds as the
    // standard says, but leaves a value beyond the range of doubles unset.
    double value = 0;
    if (std::from_chars(form, form + std::strlen(form), value).ec == std::errc::result_out_of_range)
        value = scale < 0 ? 0 : HUGE_VAL;
#else
    // libc++ has no from_chars for double; the C libraries under it round right.
    double value = std::strtod(form, nullptr);
#endif
    if (number && std::isfinite(value))
        return negative ? -value : value;
    std::cin.setstate(std::ios::failbit);
    return std::numeric_limits<double>::quiet_NaN();
}

// Writes `text` to standard output at once. Output that cannot be written
// ends the run, as it ends other tools, with the reason and status 1: a script
// never takes a lost result for a delivered one, nor is anybody asked a
// question that was never shown.
template <class Text>
static void put(const Text& text)
{
    errno = 0;  // so that an errno left by something else never passes for the reason
    if (std::cout << text << std::flush)
        return;
    complain("cannot write to standard output", errno);
    std::exit(1);
}

// The prompt is flushed by put, not by the tie of std::cin to std::cout: the
// answer is read from the stream buffer, which the tie does not flush.
static double ask(const char* prompt)
{
    put(prompt);
    return read_answer();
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

    // After a failed read an answer is NaN, and so is the estimate whatever is
    // drawn; so nothing is drawn then, however large the count.
    if (!std::cin.fail()) {
        // Every draw is made and counted; the first TABs points are kept at
        // their index, later ones only in xs, ys, so that memory stays put.
        double x[TABs] = {};
        double y[TABs] = {};
        double xs = 0;
        double ys = 0;
        // The index is compared with the count as a double: converting a
        // NaN, or a count beyond every integer, to an integer is undefined.
        // It is 64-bit because 2^31 draws take only a minute.
        for (std::int64_t i = 0; static_cast<double>(i) < N; ++i) {
            double& xi = i < TABs ? x[i] : xs;
            double& yi = i < TABs ? y[i] : ys;
            xi = rand(pp, kp);
            yi = rand(0, max);
            // Strictly above: a point on the curve, or a NaN, is a miss. A hit
            // adds 1 and a miss 0, with no branch: hits fall at random, so a
            // branch on them would be mispredicted every few draws.
            k += f(xi) > yi ? 1 : 0;
        }
    }

    double calka = k / N * (kp - pp) * max;
    put(calka);
    // A read error was reported as it happened; the status tells a script.
    return std::ferror(stdin) != 0 ? 1 : 0;
}
