// Hit-or-miss Monte Carlo estimate of the integral of e^(-x^2) + sin x over an
// interval typed in by the user, on a grid of 101 x 101 nodes.

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <string>
#include <string_view>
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

// Reads one answer: after white space, a token that is wholly a decimal number
// [+-]? (digits [. digits?] | . digits) ([eE] [+-]? digits)?, of any length, as
// the nearest double. The form is checked here because standard libraries
// differ in what else their extraction takes for a number (hexadecimal, inf,
// nan). A token of another form, a value beyond the largest double or the end
// of input fails the read, and then every later one: the answer is NaN, so
// that a broken dialogue ends in NaN, never in a number that looks like one.
static double read_answer()
{
    constexpr double unread = std::numeric_limits<double>::quiet_NaN();
    constexpr std::string_view blank = " \t\n\v\f\r";  // the "C" locale's, which the program never leaves
    constexpr std::string_view digit = "0123456789";
    // A token is scanned whole but not stored, so that memory stays the same
    // however long it is: its nearest double depends only on its first 768
    // significant digits, whether a non-zero digit follows them, and its
    // decimal exponent. A count of digits or an exponent is kept up to `far`,
    // beyond any double and any input that could be sent in centuries.
    constexpr std::size_t kept_digits = 800;
    constexpr std::int64_t far = 100'000'000'000'000'000;
    if (!std::cin.good()) {
        std::cin.setstate(std::ios::failbit);
        return unread;
    }

    // `c` is the next character, or the end of input. The next one is asked
    // for only once `c` is taken, so that a read never waits at a terminal for
    // input that its answer does not need.
    std::streambuf& in = *std::cin.rdbuf();
    int c = in.sgetc();
    auto is = [&](std::string_view set) {
        return c != std::char_traits<char>::eof() && set.find(static_cast<char>(c)) != std::string_view::npos;
    };
    auto take = [&](std::string_view set) {
        if (!is(set))
            return false;
        c = in.snextc();
        return true;
    };
    // The value is 0.kept x 10^scale, and more than that if `dropped`.
    std::string kept;
    bool dropped = false;
    std::int64_t scale = 0;
    // Takes a run of digits, handing each to `use`; false if there is none.
    auto digits = [&](auto use) {
        bool any = false;
        for (; is(digit); c = in.snextc(), any = true)
            use(static_cast<char>(c));
        return any;
    };
    // Keeps a digit of the mantissa; false for a zero before the first other.
    auto significant = [&](char d) {
        if (kept.empty() && d == '0')
            return false;
        if (kept.size() < kept_digits)
            kept += d;
        else
            dropped = dropped || d != '0';
        return true;
    };

    while (is(blank))
        c = in.snextc();
    bool negative = is("-");
    take("+-");
    // Each digit of the whole part from the first non-zero one on raises the
    // scale, and each zero of the fraction before any other digit lowers it.
    bool whole = digits([&](char d) {
        if (significant(d) && scale < far)
            ++scale;
    });
    bool fraction = take(".") && digits([&](char d) {
                        if (!significant(d) && scale > -far)
                            --scale;
                    });
    bool number = whole || fraction;
    if (number && take("eE")) {
        bool down = is("-");
        take("+-");
        std::int64_t exponent = 0;
        number = digits([&](char d) {
            if (exponent < far)
                exponent = exponent * 10 + (d - '0');
        });
        scale += down ? -exponent : exponent;
    }

    bool ended = c == std::char_traits<char>::eof();
    if (ended)
        std::cin.setstate(std::ios::eofbit);
    if (!number || !(ended || is(blank))) {
        std::cin.setstate(std::ios::failbit);
        return unread;
    }
    // strtod rounds the short form as it would the whole token: a 1 after the
    // kept digits stands for the non-zero ones dropped. Beyond an exponent of
    // 9999 every such number overflows or underflows, and every C library
    // reads that far (MinGW-w64's stops at 19999).
    std::string normal = (negative ? "-0." : "0.") + kept + (dropped ? "1" : "0") + "e" +
                         std::to_string(std::clamp<std::int64_t>(scale, -9999, 9999));
    // A value too small for a double comes back as a subnormal or a zero of
    // its sign, and is read as that; one too large comes back infinite.
    double value = std::strtod(normal.c_str(), nullptr);
    if (std::isfinite(value))
        return value;
    std::cin.setstate(std::ios::failbit);
    return unread;
}

// Writes `text` to standard output at once. Output that cannot be written
// ends the run as it ends other command-line tools: with the reason on
// standard error and status 1, so that a script never takes a lost result for
// a delivered one, and nobody is asked a question that was never shown.
template <class Text>
static void put(const Text& text)
{
    // Cleared first, so that an errno left by something else never passes
    // for the reason.
    errno = 0;
    if (std::cout << text << std::flush)
        return;
    int reason = errno;
    std::cerr << "calka: cannot write to standard output";
    if (reason != 0)
        std::cerr << ": " << std::strerror(reason);
    std::cerr << '\n';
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
    // The bytes as Linux reads them: in the C runtime's text mode a 0x1A byte
    // would end the input, and a lone carriage return would wait for the
    // next byte, to see whether a line feed follows.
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
        // Every draw is made and counted, however many are asked for; the
        // first TABs points are kept at their index and later ones only in xs,
        // ys, so that memory does not grow with the count.
        double x[TABs] = {};
        double y[TABs] = {};
        double xs = 0;
        double ys = 0;
        // The index is compared with the count as a double: a count beyond
        // every integer, or a NaN, must never be converted to an integer,
        // which would be undefined. It is 64-bit because 2^31 draws take only
        // a minute; no test makes that many.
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
    return 0;
}
