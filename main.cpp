// Hit-or-miss Monte Carlo estimate of the integral of e^(-x^2) + sin x over an
// interval typed in by the user, on a grid of 101 x 101 nodes.

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <locale>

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

int main()
{
    double k = 0;

    // errno of the first write to standard output that failed, or 0.
    int write_error = 0;
    auto delivered = [&write_error] {
        if (write_error == 0 && !std::cout.flush())
            write_error = errno != 0 ? errno : EIO;
        return write_error == 0;
    };

    // An answer that was not read is NaN rather than whatever the stream left
    // behind (0, or +-max on overflow), so that a broken dialogue ends in NaN
    // and never in a plausible number. Once a read has failed, std::cin stays
    // failed and every later read fails at once.
    auto ask = [&delivered](const char* prompt) {
        constexpr double unread = std::numeric_limits<double>::quiet_NaN();
        std::cout << prompt;
        // The tie to std::cout would flush the prompt inside the read; doing it
        // first means that a prompt nobody can see ends the dialogue, rather
        // than leaving the program waiting for an answer.
        if (std::cin.good() && !delivered())
            std::cin.setstate(std::ios::failbit);
        double answer = 0;
        if (!(std::cin >> answer))
            return unread;
        // The extraction stops at the first character that cannot go on with a
        // number and leaves it for the next read: "1,3" would be 1 and then a
        // broken next answer, "12abc" 12, "0x1p3" 0. An answer is a number only
        // when the whole token is. The character looked at was read already, so
        // this never waits for more input.
        int next = std::cin.eof() ? std::istream::traits_type::eof() : std::cin.peek();
        if (next != std::istream::traits_type::eof() && !std::isspace(static_cast<char>(next), std::cin.getloc())) {
            std::cin.setstate(std::ios::failbit);
            return unread;
        }
        return answer;
    };
    double pp = ask("Podaj poczatek przedzialu do wyznaczania calki: ");
    double kp = ask("Podaj koniec przedzialu do wyznaczania calki: ");
    double N = ask("Podaj ilosc losowan: ");
    double max = ask("Podaj maksimum funkcji w tym przedziale: ");

    // Every draw is made and counted, however many are asked for; the first
    // TABs points are kept at their index and later ones only in xs, ys, so
    // memory does not grow with the count. The index is 64-bit because counts
    // past 2^31 draws take only minutes. After a failed read (a prompt that
    // could not be written fails its read too) an answer is NaN, and so is the
    // estimate whatever is drawn, or it is never seen: then nothing is drawn.
    if (!std::cin.fail()) {
        double x[TABs] = {};
        double y[TABs] = {};
        double xs = 0;
        double ys = 0;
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
    std::cout << calka;
    // A result that never reached its reader must not look like a success.
    if (!delivered()) {
        std::cerr << "calka: cannot write to standard output: " << std::strerror(write_error) << '\n';
        return 1;
    }
    return 0;
}
