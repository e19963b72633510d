// Hit-or-miss Monte Carlo estimate of the integral of e^(-x^2) + sin x over an
// interval typed in by the user, on a grid of 101 x 101 nodes.

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <string>
#include <string_view>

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
    if (!std::cin.good()) {
        std::cin.setstate(std::ios::failbit);
        return unread;
    }

    // `c` is the next character, or the end of input. The next one is asked
    // for only once `c` is taken, so that a read never waits at a terminal for
    // input that its answer does not need.
    std::streambuf& in = *std::cin.rdbuf();
    int c = in.sgetc();
    std::string token;
    auto is = [&](std::string_view set) {
        return c != std::char_traits<char>::eof() && set.find(static_cast<char>(c)) != std::string_view::npos;
    };
    auto take = [&](std::string_view set) {
        if (!is(set))
            return false;
        token += static_cast<char>(c);
        c = in.snextc();
        return true;
    };
    auto digits = [&] {
        bool any = false;
        while (take(digit))
            any = true;
        return any;
    };

    while (is(blank))
        c = in.snextc();
    take("+-");
    bool whole = digits();
    bool fraction = take(".") && digits();
    bool number = whole || fraction;
    if (number && take("eE")) {
        take("+-");
        number = digits();
    }

    bool ended = c == std::char_traits<char>::eof();
    if (ended)
        std::cin.setstate(std::ios::eofbit);
    // A value too small for a double comes back as a subnormal or a zero of
    // its sign, and is read as that; one too large comes back infinite.
    double value = number && (ended || is(blank)) ? std::strtod(token.c_str(), nullptr) : unread;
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
