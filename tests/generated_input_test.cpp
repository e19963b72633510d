// Thousands of answer texts made from a fixed seed, most of them hostile:
// numbers of every form and magnitude, the short tokens of the table in
// tokens.hpp (words, stray and non-ASCII bytes, near misses), odd white
// space, and input that ends after any prompt. Whatever is typed, calka
// must end by itself, exit 0, keep standard error empty and write the four
// prompts followed by one number in the stream's default form: NaN exactly
// where a model of the answer rule, written here apart from the program, says
// that the dialogue fails, and otherwise an estimate that the answers allow.
// When CALKA_OTHER names a second build of this machine (made by another
// compiler, or on another standard library, run without the launcher), both
// builds must write the same bytes, up to the sign of a NaN.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <regex.h>

#include <gtest/gtest.h>

#include "calka.hpp"
#include "dialogue.hpp"
#include "method.hpp"
#include "text.hpp"
#include "tokens.hpp"

namespace {

constexpr int kInputs = 3000;
// The texts are shared out among this many tests, which CTest can run side by
// side: under a sanitizer each run of calka takes a while to start and end.
constexpr int kShards = 30;
// Counts above this are not generated, so that every run is quick.
constexpr double kMostDraws = 5000;

// The tokens of the table that are numbers, or those that are not, of at most
// 40 characters.
std::vector<std::string> short_tokens(bool numbers)
{
    std::vector<std::string> chosen;
    for (const Token& token : tokens())
        if (token.number == numbers && token.text.repeat == 0 && token.text.whole().size() <= 40)
            chosen.push_back(token.text.whole());
    return chosen;
}

// The counts of the table of at most 80 characters.
std::vector<std::string> short_counts()
{
    std::vector<std::string> chosen;
    for (const Count& count : counts())
        if (count.text.repeat == 0 && count.text.whole().size() <= 80)
            chosen.push_back(count.text.whole());
    return chosen;
}

class AnswerTexts {
public:
    explicit AnswerTexts(std::uint64_t seed) : rng_(seed) {}

    // The next whole standard input for one run.
    std::string next()
    {
        for (;;) {
            std::string text = candidate();
            if (count_is_small(text))
                return text;
        }
    }

private:
    // mt19937_64's output is fixed by the standard (the distributions are not),
    // so every platform gets the same texts.
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(rng_() % n); }
    bool one_in(std::size_t n) { return below(n) == 0; }

    template <class Text, std::size_t N>
    std::string pick(const Text (&options)[N])
    {
        return options[below(N)];
    }

    std::string digits(std::size_t most)
    {
        std::string s(1 + below(most), '0');
        std::generate(s.begin(), s.end(), [this] { return static_cast<char>('0' + below(10)); });
        return s;
    }

    std::string sign() { return pick({"", "", "-", "+"}); }

    // Plain numbers of the first four forms always read as numbers.
    std::string number(bool plain)
    {
        switch (below(plain ? 4 : 7)) {
            case 0:
                return sign() + digits(6);
            case 1:
                return sign() + digits(4) + "." + digits(6);
            case 2:
                return sign() + "." + digits(6);
            case 3:
                return sign() + digits(3) + (one_in(2) ? "." + digits(3) : "") + pick({"e", "E"}) + sign() + digits(3);
            case 4:
                return sign() + digits(40) + "." + digits(40);
            case 5:
                // About the ends of the doubles: huge, infinite, subnormal or zero.
                return sign() + "." + digits(3) + "e" + pick({"", "-"}) + std::to_string(300 + below(30));
            default:
                return from_the_table(true);
        }
    }

    // A short token of the table, so that every run stays quick.
    std::string from_the_table(bool is_number)
    {
        static const std::vector<std::string> numbers = short_tokens(true);
        static const std::vector<std::string> others = short_tokens(false);
        const std::vector<std::string>& options = is_number ? numbers : others;
        return options[below(options.size())];
    }

    std::string count()
    {
        // Some a hair above a whole number, where the last bit of the reading
        // makes one draw more.
        static const std::vector<std::string> table = short_counts();
        if (one_in(10))
            return table[below(table.size())];
        return pick({"0", "-3", "1", "7", "10.5", ".5", "2.5e2", "1e3", "+12", "2500", "2501", "2500.5", "-0", "1e-400",
                     "0x10", "3e0", "4999", "1.0000000000000002", "2.0000000000000004"});
    }

    std::string token(bool is_count, bool plain)
    {
        if (is_count && (plain || !one_in(4)))
            return count();
        return plain || !one_in(3) ? number(plain) : from_the_table(false);
    }

    std::string separator()
    {
        if (one_in(20))
            return "";  // two answers run together
        return pick({" ", "  ", "\t", "\n", "\r\n", "\n\n", "\r\n\r\n", " \t\n", "\v", "\f", "\r", "\n\t "});
    }

    std::string candidate()
    {
        if (one_in(40))
            return pick({"", "\n", " ", "\r\n", "\t\n\n"});
        // Input may end after any prompt, or carry more than four answers.
        std::size_t answers = one_in(4) ? below(4) : 4 + (one_in(5) ? below(3) : 0);
        // Most texts hold only well-formed numbers, so that many runs get
        // as far as a real estimate; the rest may hold anything.
        bool plain = !one_in(3);
        std::string text = one_in(5) ? separator() : "";
        for (std::size_t a = 0; a < answers; ++a) {
            if (a > 0)
                text += separator();
            text += token(a == 2, plain);
        }
        return text + pick({"", "\n", "\n", "\r\n", " "});
    }

    // A count that the rule reads as a number must be small; one that it does
    // not read draws nothing.
    static bool count_is_small(const std::string& text);

    std::mt19937_64 rng_;
};

// The runs of characters other than the C locale's white space.
std::vector<std::string> tokens(const std::string& text)
{
    const char* const white = " \t\n\v\f\r";
    std::vector<std::string> found;
    for (std::size_t start = text.find_first_not_of(white); start != std::string::npos;) {
        std::size_t end = std::min(text.find_first_of(white, start), text.size());
        found.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(white, end);
    }
    return found;
}

// The answer rule, from its description rather than from the program: an
// answer is the next token, and it is a number when the whole of it has the
// form below and its value, the nearest double, is finite. An answer that is
// not a number, or is missing, fails the dialogue.
class AnswerRule {
public:
    AnswerRule()
    {
        const char* form = "^[+-]?([0-9]+([.][0-9]*)?|[.][0-9]+)([eE][+-]?[0-9]+)?$";
        if (::regcomp(&form_, form, REG_EXTENDED | REG_NOSUB) != 0)
            std::abort();
    }
    ~AnswerRule() { ::regfree(&form_); }
    AnswerRule(const AnswerRule&) = delete;
    AnswerRule& operator=(const AnswerRule&) = delete;

    bool number(const std::string& token, double& value) const
    {
        // regexec sees a C string, which would end at a NUL byte.
        if (token.find('\0') != std::string::npos || ::regexec(&form_, token.c_str(), 0, nullptr, 0) != 0)
            return false;
        value = std::strtod(token.c_str(), nullptr);
        return std::isfinite(value);
    }

    // The four answers of `text`; false if the dialogue fails.
    bool read(const std::string& text, double (&answers)[4]) const
    {
        std::vector<std::string> given = tokens(text);
        if (given.size() < 4)
            return false;
        for (std::size_t a = 0; a < 4; ++a)
            if (!number(given[a], answers[a]))
                return false;
        return true;
    }

private:
    regex_t form_{};
};

const AnswerRule& rule()
{
    static const AnswerRule the_rule;
    return the_rule;
}

bool AnswerTexts::count_is_small(const std::string& text)
{
    std::vector<std::string> given = tokens(text);
    double draws = 0;
    return given.size() < 3 || !rule().number(given[2], draws) || draws <= kMostDraws;
}

// What the rule allows calka to write for one text.
struct Expected {
    bool nan_allowed = true;
    bool number_allowed = false;
    double lowest = 0;  // of the estimates that some count of hits gives
    double highest = 0;
};

Expected expected_for(const std::string& text)
{
    Expected e;
    double a[4] = {};
    if (!rule().read(text, a))
        return e;
    // Every draw is a hit or a miss, so the hits are some whole number from 0
    // to the number of draws, and the estimate is that over the count, times
    // the rectangle.
    const double N = a[2];
    // The texts hold no count above kMostDraws that reads as a number.
    const std::int64_t draws = draws_made(N);
    e.nan_allowed = false;
    e.lowest = HUGE_VAL;
    e.highest = -HUGE_VAL;
    for (std::int64_t hits = 0; hits <= draws; ++hits) {
        double value = estimate(static_cast<double>(hits), N, a[0], a[1], a[3]);
        if (std::isnan(value)) {
            e.nan_allowed = true;
            continue;
        }
        e.number_allowed = true;
        e.lowest = std::min(e.lowest, value);
        e.highest = std::max(e.highest, value);
    }
    return e;
}

// True when `text` is one double as the stream writes it by default: then
// reading it back and writing it again gives the same characters.
bool in_default_format(const std::string& text, double& value)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size())
        return false;
    return as_written(value) == text;
}

// The result agrees with what the rule allows; a number must lie among the
// estimates that some count of hits gives, to the six digits written.
::testing::AssertionResult allowed(const std::string& result, const Expected& e)
{
    if (is_nan_text(result)) {
        if (e.nan_allowed)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "NaN, where every answer is a number and no count of hits gives NaN";
    }
    double value = 0;
    if (!in_default_format(result, value))
        return ::testing::AssertionFailure() << "not one number in the default form";
    if (!e.number_allowed)
        return ::testing::AssertionFailure() << "a number, where the dialogue fails or the estimate is NaN";
    double slack = 5e-6 * std::max(std::fabs(e.lowest), std::fabs(e.highest));
    if (std::isfinite(slack) && (value < e.lowest - slack || value > e.highest + slack))
        return ::testing::AssertionFailure()
               << "outside the estimates " << e.lowest << " to " << e.highest << " that the answers allow";
    return ::testing::AssertionSuccess();
}

std::string without_nan_sign(std::string out)
{
    if (ends_with(out, "-nan"))
        out.erase(out.size() - 4, 1);
    return out;
}

class GeneratedInput : public ::testing::TestWithParam<int> {};

TEST_P(GeneratedInput, EveryAnswerTextEndsInWhatTheRuleAllows)
{
    const char* other_build = std::getenv("CALKA_OTHER");
    if (other_build != nullptr && *other_build == '\0')
        other_build = nullptr;
    AnswerTexts texts(20261222);
    int numbers = 0;
    int nans = 0;
    for (int n = 0; n < kInputs; ++n) {
        std::string input = texts.next();
        if (n % kShards != GetParam())
            continue;
        SCOPED_TRACE("input #" + std::to_string(n) + ": " + ::testing::PrintToString(input));
        Outcome run = run_calka(input);
        std::string result;
        ASSERT_TRUE(answered(run, result));
        ASSERT_TRUE(allowed(result, expected_for(input))) << "result: " << ::testing::PrintToString(result);
        ++(is_nan_text(result) ? nans : numbers);
        if (other_build != nullptr) {
            Launch other;
            other.program = other_build;
            Outcome again = run_program(other, input);
            ASSERT_TRUE(again.exited_with(0)) << describe_ending(again);
            ASSERT_EQ(without_nan_sign(again.out), without_nan_sign(run.out)) << "other build: " << other_build;
        }
    }
    // The texts must reach both outcomes often, or they prove little.
    EXPECT_GT(numbers, kInputs / kShards / 5) << nans << " NaN results";
    EXPECT_GT(nans, kInputs / kShards / 5) << numbers << " numeric results";
}

INSTANTIATE_TEST_SUITE_P(Shards, GeneratedInput, ::testing::Range(0, kShards));

}  // namespace
