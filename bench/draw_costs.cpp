// Where the time of one draw goes: the cost of one call of std::rand(), of
// std::exp(-x * x) and of std::sin(x) on the abscissae that draws produce on
// [0, 2], each timed in a loop of its own. Prints "rand exp sin" in ns.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <vector>

namespace {

constexpr int kCalls = 2000000;
constexpr int kRounds = 5;

template <class Body>
double best_ns_per_call(Body body)
{
    double best = 1e300;
    for (int round = 0; round < kRounds; ++round) {
        auto start = std::chrono::steady_clock::now();
        body();
        std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count() / kCalls);
    }
    return best;
}

}  // namespace

int main()
{
    // Grid nodes of [0, 2] in random order, as the draws visit them.
    std::vector<double> xs(kCalls);
    std::generate(xs.begin(), xs.end(), [] { return (std::rand() % 101) * 0.02; });
    double sink = 0;  // written out, so no call can be dropped
    double rand_ns = best_ns_per_call([&] {
        for (int i = 0; i < kCalls; ++i)
            sink += std::rand();
    });
    double exp_ns = best_ns_per_call([&] {
        for (double x : xs)
            sink += std::exp(-x * x);
    });
    double sin_ns = best_ns_per_call([&] {
        for (double x : xs)
            sink += std::sin(x);
    });
    std::cout << rand_ns << ' ' << exp_ns << ' ' << sin_ns << '\n';
    std::cerr << sink << '\n';
    return 0;
}
