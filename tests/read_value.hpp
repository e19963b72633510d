// Dialogues that show every bit of an answer as calka reads it. Six printed
// digits cannot show a value's last bit, but they can show the gap between the
// value and its neighbour, which is a power of two: the answer is the start of
// the interval, and its neighbour towards zero the end, typed in 17 digits,
// which read as itself. One draw is made, with the bound -200: every ordinate
// node but the first (0) is then at -2 or below, under the curve, which is
// never below -1. So when the draw's ordinate node is not the first, the
// estimate is exactly the gap times 200, and a start read one ulp off makes
// it 0 or twice that, and a start of the wrong sign far more.
#pragma once

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "calka.hpp"
#include "dialogue.hpp"
#include "method.hpp"
#include "unseeded_rand.hpp"

// A double in 17 significant digits, which read back as it.
inline std::string in_17_digits(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// The answer typed as `typed` is read as `value`, to the last bit and the sign,
// or, where `value` is not finite, fails the read, so that the result is NaN.
inline ::testing::AssertionResult read_as(const std::string& typed, double value)
{
    if (drawn_nodes(1)[1] == 0)
        return ::testing::AssertionFailure() << "the first draw's ordinate node is 0, where the curve may lie "
                                                "below it: these dialogues cannot be sure of a hit";
    if (!std::isfinite(value))
        return delivered(run_calka(typed + " 1 1 -200\n"), "nan");
    const double neighbour = value == 0 ? std::numeric_limits<double>::denorm_min() : std::nextafter(value, 0.0);
    ::testing::AssertionResult shown = delivered(run_calka(typed + " " + in_17_digits(neighbour) + " 1 -200\n"),
                                                 as_written(estimate(1, 1, value, neighbour, -200)));
    if (!shown || value != 0)
        return shown;
    // Every gap from a zero is the same; its sign shows as the bound of [0, 1],
    // where the curve is at least 1 and so above every ordinate node.
    return delivered(run_calka("0 1 10 " + typed + "\n"), as_written(estimate(10, 10, 0, 1, value)));
}
