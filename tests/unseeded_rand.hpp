// The values that calka's generator gives it, taken from this process's own
// copy of the C library's generator.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <vector>

// The C library promises that the sequence before any srand is the one that
// srand(1) starts, so reseeding with 1 gives this process the same values as
// the never-seeded program.
inline std::vector<int> unseeded_values(std::size_t count)
{
    std::srand(1);
    std::vector<int> values(count);
    std::generate(values.begin(), values.end(), [] { return std::rand(); });
    return values;
}

// Every coordinate is one of this many equally spaced nodes, ends included,
// chosen by one generator value modulo the count.
constexpr int kNodes = 101;
