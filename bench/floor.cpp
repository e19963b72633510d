// The floor under a draw: the library calls that each of calka's draws makes,
// two std::rand(), one std::exp and one std::sin, and of the rest of the
// method only what gives exp and sin their arguments in calka: -x * x and x
// for a node x of the interval's grid, picked by the first rand() as calka
// picks its abscissae, so that the maths library takes the paths it takes
// there. The four answers are read with std::cin >>; the results are summed
// and the sum written out, so that no call can be left out.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>

int main()
{
    double pp = 0;
    double kp = 0;
    double N = 0;
    double max = 0;
    std::cin >> pp >> kp >> N >> max;
    double step = (kp - pp) / 100;
    double sum = 0;
    for (std::int64_t i = 0; static_cast<double>(i) < N; ++i) {
        double x = pp + step * (std::rand() % 101);
        sum += std::rand() + std::exp(-x * x) + std::sin(x);
    }
    std::cout << sum << '\n';
    return 0;
}
