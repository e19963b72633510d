// The values that calka's generator gives it, from the platform under test.
#pragma once

#include <cstddef>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "calka.hpp"
#include "method.hpp"

// The first `count` values (at least) of the never-seeded rand() of the C
// library that calka runs on, printed by the helper built beside it and
// started through the same launcher. Each test process asks for what it uses,
// and the helper runs again only when a test needs more than it has.
inline const std::vector<int>& unseeded_values(std::size_t count)
{
    static std::vector<int> values;
    if (values.size() >= count)
        return values;
    const std::string helper = beside_calka("unseeded_rand");
    Outcome run = run_program(through_the_launcher(helper, {std::to_string(count)}), "");
    if (!run.exited_with(0) || !run.err.empty())
        throw std::runtime_error(helper + " " + describe_ending(run) + ": " + run.err);
    std::vector<int> read;
    read.reserve(count);
    std::istringstream text(run.out);
    for (int value = 0; text >> value;)
        read.push_back(value);
    if (read.size() != count || !text.eof())
        throw std::runtime_error(helper + " printed " + std::to_string(read.size()) + " values, not " +
                                 std::to_string(count));
    values = std::move(read);
    return values;
}

// The nodes, by index from 0 to 100, of the first `draws` draws: the abscissa's
// of draw i at 2 i, its ordinate's at 2 i + 1.
inline std::vector<int> drawn_nodes(std::size_t draws)
{
    const std::vector<int>& values = unseeded_values(2 * draws);
    std::vector<int> nodes(2 * draws);
    for (std::size_t n = 0; n < nodes.size(); ++n)
        nodes[n] = values[n] % kNodes;
    return nodes;
}
