// What calka must write, and the checks that every dialogue test makes of a
// finished run.
#pragma once

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "calka.hpp"
#include "text.hpp"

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
// wrote the four prompts; `result` is what it wrote after them.
inline ::testing::AssertionResult answered(const Outcome& run, std::string& result)
{
    bool prompted = starts_with(run.out, kPrompts);
    result = prompted ? run.out.substr(kPrompts.size()) : "";
    if (run.exited_with(0) && run.err.empty() && prompted)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << describe_ending(run) << "\n  output: " << ::testing::PrintToString(run.out)
                                         << "\n  standard error: " << ::testing::PrintToString(run.err);
}

// The same, and the result is `expected`, where a NaN of either sign stands
// for any NaN.
inline ::testing::AssertionResult delivered(const Outcome& run, const std::string& expected)
{
    std::string result;
    ::testing::AssertionResult ok = answered(run, result);
    if (!ok)
        return ok << "\n  expected result: " << ::testing::PrintToString(expected);
    if (result == expected || (is_nan_text(expected) && is_nan_text(result)))
        return ok;
    return ::testing::AssertionFailure() << "result " << ::testing::PrintToString(result) << ", where "
                                         << ::testing::PrintToString(expected) << " was expected";
}
