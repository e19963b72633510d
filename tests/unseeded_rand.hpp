// The values that calka's generator gives it, from the platform under test.
#pragma once

#include <cstddef>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "calka_process.hpp"

// Every coordinate is one of this many equally spaced nodes, ends included,
// chosen by one generator value modulo the count.
constexpr int kNodes = 101;

// The values of a million draws, two each.
constexpr std::size_t kReplayed = 2000000;

// The first kReplayed values of the never-seeded rand() of the C library that
// calka runs on, printed once by the helper built beside it and started
// through the same launcher.
inline const std::vector<int>& unseeded_values()
{
    static const std::vector<int> values = [] {
        Launch helper;
        helper.program = beside_calka("unseeded_rand");
        helper.args = {std::to_string(kReplayed)};
        Outcome run = run_calka("", helper);
        if (!run.exited_with(0) || !run.err.empty())
            throw std::runtime_error(helper.program + " " + describe_ending(run) + ": " + run.err);
        std::vector<int> read;
        read.reserve(kReplayed);
        std::istringstream text(run.out);
        for (int value = 0; text >> value;)
            read.push_back(value);
        if (read.size() != kReplayed || !text.eof())
            throw std::runtime_error(helper.program + " printed " + std::to_string(read.size()) + " values, not " +
                                     std::to_string(kReplayed));
        return read;
    }();
    return values;
}
