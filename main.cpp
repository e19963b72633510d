// Hit-or-miss Monte Carlo estimate of the integral of e^(-x^2) + sin x over an
// interval typed in by the user, on a grid of 101 x 101 nodes.

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <string>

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

// Classes of the characters of an answer, as the "C" locale has them: the
// program never changes its locale.
static bool blank(int c)
{
    return std::isspace(c) != 0;
}
static bool sign(int c)
{
    return c == '+' || c == '-';
}
static bool digit(int c)
{
    return std::isdigit(c) != 0;
}
static bool point(int c)
{
    return c == '.';
}
static bool exponent(int c)
{
    return c == 'e' || c == 'E';
}

// Moves up to `most` characters of class `is` from `in` to the end of `token`
// and returns how many it moved. `c` holds the next character of `in`, or its
// end, before and after. A character is asked for only once the one before it
// has been taken, so the scan never waits for input that its answer does not
// need.
static std::size_t take(std::streambuf& in, int& c, std::string& token, bool (*is)(int), std::size_t most)
{
    std::size_t n = 0;
    while (n < most && c != std::char_traits<char>::eof() && is(c)) {
        token += static_cast<char>(c);
        c = in.snextc();
        ++n;
    }
    return n;
}

// Reads one answer: after white space, a token that is wholly a decimal number
// of the form [+-]? (digits [. digits?] | . digits) ([eE] [+-]? digits)?, of any
// length, as the nearest double. Standard libraries differ in what else their
// extraction takes for a number (hexadecimal, inf, nan), so the shape is
// checked here and only the conversion is left to strtod. A token of another
// shape, a magnitude beyond the largest double, or the end of input fails the
// read: `in` is then left failed, so that every later read fails at once, and
// the answer is NaN, so that a broken dialogue can only end in NaN and never in
// a number that looks like an answer.
static double read_answer(std::istream& in)
{
    constexpr double unread = std::numeric_limits<double>::quiet_NaN();
    constexpr std::size_t any = std::numeric_limits<std::size_t>::max();
    if (!in.good()) {
        in.setstate(std::ios::failbit);
        return unread;
    }
    std::streambuf& buf = *in.rdbuf();
    int c = buf.sgetc();
    while (blank(c))
        c = buf.snextc();

    std::string token;
    take(buf, c, token, sign, 1);
    std::size_t mantissa = take(buf, c, token, digit, any);
    if (take(buf, c, token, point, 1) == 1)
        mantissa += take(buf, c, token, digit, any);
    bool number = mantissa > 0;
    if (number && take(buf, c, token, exponent, 1) == 1) {
        take(buf, c, token, sign, 1);
        number = take(buf, c, token, digit, any) > 0;
    }
    bool ended = c == std::char_traits<char>::eof();
    if (ended)
        in.setstate(std::ios::eofbit);
    // A number too small for a double comes back as a subnormal or a zero of
    // its sign, and is read as that; one too large comes back infinite.
    double value = number && (ended || blank(c)) ? std::strtod(token.c_str(), nullptr) : unread;
    if (!std::isfinite(value)) {
        in.setstate(std::ios::failbit);
        return unread;
    }
    return value;
}

// Writes `text` to standard output, and with `now` sends it on at once.
// Returns whether everything written so far has reached the output. The errno
// of the first write that failed is kept in `lost`, or 0 where the library
// gives none; errno is cleared before each write, so that a value left by
// something else can never pass for the reason.
template <class Text>
static bool written(const Text& text, bool now, int& lost)
{
    if (!std::cout)
        return false;
    errno = 0;
    std::cout << text;
    if (now)
        std::cout.flush();
    if (std::cout)
        return true;
    lost = errno;
    return false;
}

// Writes `prompt` and reads the answer to it. While the dialogue goes well the
// prompt is flushed here, before the read, rather than by the tie of std::cin
// to std::cout inside it: a prompt that cannot be shown then ends the dialogue,
// and the program does not wait for an answer that nobody was asked for.
static double ask(const char* prompt, int& lost)
{
    if (!written(prompt, std::cin.good(), lost))
        std::cin.setstate(std::ios::failbit);
    return read_answer(std::cin);
}

// A run whose output was lost ends as other command-line tools end then: with
// the reason on standard error and status 1, so that a script does not take
// the lost result for a delivered one.
static int lost_output(int lost)
{
    std::cerr << "calka: cannot write to standard output";
    if (lost != 0)
        std::cerr << ": " << std::strerror(lost);
    std::cerr << '\n';
    return 1;
}

int main()
{
    double k = 0;
    int lost = 0;
    double pp = ask("Podaj poczatek przedzialu do wyznaczania calki: ", lost);
    double kp = ask("Podaj koniec przedzialu do wyznaczania calki: ", lost);
    double N = ask("Podaj ilosc losowan: ", lost);
    double max = ask("Podaj maksimum funkcji w tym przedziale: ", lost);

    // After a failed read an answer is NaN, and so is the estimate whatever is
    // drawn; or a prompt was never shown, and the result would not be either.
    // So nothing is drawn then, however large the count.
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
        // minutes.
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
    if (!written(calka, true, lost))
        return lost_output(lost);
    return 0;
}
