// What calka must write, and the checks that every dialogue test makes of a
// finished run.
#pragma once

#include <algorithm>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "calka_process.hpp"

// The four prompts, in the order they are asked.
inline const char* const kEachPrompt[] = {
    "Podaj poczatek przedzialu do wyznaczania calki: ",
    "Podaj koniec przedzialu do wyznaczania calki: ",
    "Podaj ilosc losowan: ",
    "Podaj maksimum funkcji w tym przedziale: ",
};

// All four, one after the other: what calka writes before its result.
inline const std::string kPrompts = [] {
    std::string all;
    for (const char* prompt : kEachPrompt)
        all += prompt;
    return all;
}();

// How the platform's stream writes a NaN result; the sign bit is its business.
inline bool is_nan_text(const std::string& text)
{
    return text == "nan" || text == "-nan";
}

// A result as calka writes it: the stream's default form of a double.
inline std::string as_written(double value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

// The run ended by itself with status 0 and nothing on standard error, and
// wrote the four prompts followed by `result`.
inline ::testing::AssertionResult delivered(const Outcome& run, const std::string& result)
{
    if (!run.exited_with(0) || !run.err.empty() || run.out != kPrompts + result)
        return ::testing::AssertionFailure()
               << describe_ending(run) << "\n  expected output: " << ::testing::PrintToString(kPrompts + result)
               << "\n    actual output: " << ::testing::PrintToString(run.out)
               << "\n  standard error: " << ::testing::PrintToString(run.err);
    return ::testing::AssertionSuccess();
}

// The same, with a NaN written as the result.
inline ::testing::AssertionResult delivered_nan(const Outcome& run)
{
    std::string result = run.out.substr(std::min(run.out.size(), kPrompts.size()));
    return delivered(run, is_nan_text(result) ? result : "nan");
}
