// The method as a user would write it on their own: the four answers read by
// std::cin >>, then a loop over the draws that counts a hit with an `if`. No
// point is kept. The prompts and the estimate are calka's, so that bench/run
// can check that both programs make the same draws.

#include <cmath>
#include <cstdlib>
#include <iostream>

static double f(double x)
{
    return std::exp(-x * x) + std::sin(x);
}

static double rand(double a, double b)
{
    int j = std::rand() % 101;
    return a + (j * 0.01) * (b - a);
}

int main()
{
    double pp = 0;
    double kp = 0;
    int N = 0;
    double max = 0;
    std::cout << "Podaj poczatek przedzialu do wyznaczania calki: ";
    std::cin >> pp;
    std::cout << "Podaj koniec przedzialu do wyznaczania calki: ";
    std::cin >> kp;
    std::cout << "Podaj ilosc losowan: ";
    std::cin >> N;
    std::cout << "Podaj maksimum funkcji w tym przedziale: ";
    std::cin >> max;

    double k = 0;
    for (int i = 0; i < N; i++) {
        double x = rand(pp, kp);
        double y = rand(0, max);
        if (f(x) > y)
            k++;
    }
    std::cout << k / N * (kp - pp) * max;
    return 0;
}
