// The values that calka's generator gives it, from the platform under test.
#pragma once

#include <cstddef>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "calka_process.hpp"

// The first `count` values of the never-seeded rand() of the C library that
// calka runs on, printed by the helper built beside it and started through the
// same launcher.
inline std::vector<int> unseeded_values(std::size_t count)
{
    Launch helper;
    helper.program = beside_calka("unseeded_rand");
    helper.args = {std::to_string(count)};
    Outcome run = run_calka("", helper);
    if (!run.exited_with(0) || !run.err.empty())
        throw std::runtime_error(helper.program + " " + describe_ending(run) + ": " + run.err);
    std::vector<int> values;
    values.reserve(count);
    std::istringstream text(run.out);
    for (int value = 0; text >> value;)
        values.push_back(value);
    if (values.size() != count || !text.eof())
        throw std::runtime_error(helper.program + " printed " + std::to_string(values.size()) + " values, not " +
                                 std::to_string(count));
    return values;
}

// Every coordinate is one of this many equally spaced nodes, ends included,
// chosen by one generator value modulo the count.
constexpr int kNodes = 101;
