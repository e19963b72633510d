// What the library calls of one draw cost: one std::rand(), std::exp(-x * x)
// and std::sin(x), the last two on abscissae in the order that draws on [0, 2]
// visit them (grid nodes picked at random), so that the branches inside the
// maths library see what they see in calka.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

const std::vector<double>& drawn_abscissae()
{
    static const std::vector<double> xs = [] {
        std::vector<double> nodes(1 << 16);
        std::generate(nodes.begin(), nodes.end(), [] { return (std::rand() % 101) * 0.02; });
        return nodes;
    }();
    return xs;
}

template <class Call>
void over_drawn_abscissae(benchmark::State& state, Call call)
{
    const std::vector<double>& xs = drawn_abscissae();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(call(xs[i]));
        i = (i + 1) % xs.size();
    }
}

// Iterating over the state changes it, which cppcheck does not see.
// cppcheck-suppress constParameterCallback
void rand_call(benchmark::State& state)
{
    // The loop variable is how Google Benchmark counts; it is not meant to be read.
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores)
    for (auto _ : state)
        benchmark::DoNotOptimize(std::rand());
}

void exp_of_negated_square(benchmark::State& state)
{
    over_drawn_abscissae(state, [](double x) { return std::exp(-x * x); });
}

void sin_call(benchmark::State& state)
{
    over_drawn_abscissae(state, [](double x) { return std::sin(x); });
}

// The loop around the call alone: index, load and the wrap-around.
void abscissa_loop(benchmark::State& state)
{
    over_drawn_abscissae(state, [](double x) { return x; });
}

}  // namespace

BENCHMARK(rand_call);
BENCHMARK(exp_of_negated_square);
BENCHMARK(sin_call);
BENCHMARK(abscissa_loop);

BENCHMARK_MAIN();
