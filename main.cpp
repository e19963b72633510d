// Hit-or-miss Monte Carlo estimate of the integral of e^(-x^2) + sin x over an
// interval typed in by the user, on a grid of 101 x 101 nodes.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <limits>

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
    // An answer that was never read, or whose reading failed, is NaN rather
    // than whatever the stream left behind (0 or +-max on a failed read), so
    // that a broken dialogue ends in NaN and never in a plausible number.
    constexpr double unread = std::numeric_limits<double>::quiet_NaN();
    double pp = unread;
    double kp = unread;
    double N = unread;
    double max = unread;
    double k = 0;

    // std::cin is tied to std::cout, so each prompt is flushed before its read
    // for as long as the stream is good.
    auto ask = [](const char* prompt, double& answer) {
        std::cout << prompt;
        if (!(std::cin >> answer))
            answer = unread;
    };
    ask("Podaj poczatek przedzialu do wyznaczania calki: ", pp);
    ask("Podaj koniec przedzialu do wyznaczania calki: ", kp);
    ask("Podaj ilosc losowan: ", N);
    ask("Podaj maksimum funkcji w tym przedziale: ", max);

    // Every draw is made and counted, however many are asked for; the first
    // TABs points are kept at their index and later ones only in xs, ys, so
    // memory does not grow with the count. The index is 64-bit because counts
    // past 2^31 draws take only minutes.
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

    double calka = k / N * (kp - pp) * max;
    std::cout << calka;
    return 0;
}
