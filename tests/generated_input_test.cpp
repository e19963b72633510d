// Thousands of answer texts made from a fixed seed, most of them hostile:
// numbers of every form and magnitude, words, stray and non-ASCII bytes, odd
// white space, and input that ends after any prompt. Whatever is typed, calka
// must end by itself, exit 0, keep standard error empty and write the four
// prompts followed by one number in the stream's default form. When the tests
// are configured with a second build (made by the other compiler), both builds
// must write the same bytes, up to the sign of a NaN.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "calka_process.hpp"
#include "dialogue.hpp"

namespace {

constexpr int kInputs = 3000;
// The texts are shared out among this many tests, which CTest can run side by
// side: under a sanitizer each run of calka takes a while to start and end.
constexpr int kShards = 4;
// Counts above this are not generated, so that every run is quick.
constexpr double kMostDraws = 5000;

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

    template <std::size_t N>
    std::string pick(const char* const (&options)[N])
    {
        return options[below(N)];
    }
    template <std::size_t N>
    std::string pick(const std::string (&options)[N])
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
        switch (below(plain ? 4 : 8)) {
            case 0:
                return sign() + digits(6);
            case 1:
                return sign() + digits(4) + "." + digits(6);
            case 2:
                return sign() + "." + digits(6);
            case 3:
                return sign() + digits(3) + (one_in(2) ? "." + digits(3) : "") + pick({"e", "E"}) + sign() + digits(3);
            case 4:
                return pick({"1e400", "-1e400", "1e-400", "-1e-400", "1e308", "1.7976931348623157e308", "1.8e308",
                             "-1.8e308", "4.9e-324", "2.4e-324", "2.2250738585072014e-308", "0", "-0", "+0", "0.0",
                             "00000", "000.5000", "1e0", "1E+00"});
            case 5:
                return pick({"0x1p3", "0X1A", "-0x.8p1", "0x", "0x1.8p-2", "0xffff"});
            case 6:
                return sign() + digits(40) + "." + digits(40);
            default:
                return pick({"1.", ".", "+", "-", "e5", "1e", "1e+", "--1", "+-1", "1..2", "1.2.3", "1e5e3", "1,5",
                             "5-", "1 000"});
        }
    }

    std::string word()
    {
        return pick({"abc", "inf", "-inf", "+inf", "nan", "NaN", "-nan", "infinity", "INF", "zero", "x", "pi", "e", "E",
                     "Podaj", "jeden"});
    }

    std::string stray_bytes()
    {
        static const std::string bytes[] = {std::string(1, '\0'),
                                            "\x01",
                                            "\x7f",
                                            "\x80",
                                            "\xc4\x85",
                                            "\xef\xbb\xbf",
                                            "\xff",
                                            "\x1b[A",
                                            std::string("1\0", 2),
                                            "\xc5\x82\xc3\xb3"};
        return pick(bytes);
    }

    std::string count()
    {
        return pick({"0", "-3", "1", "7", "10.5", ".5", "2.5e2", "1e3", "+12", "2500", "2501", "2500.5", "-0", "1e-400",
                     "0x10", "3e0", "4999"});
    }

    std::string token(bool is_count, bool plain)
    {
        if (is_count && (plain || !one_in(4)))
            return count();
        std::size_t kind = plain ? 0 : below(10);
        if (kind < 7)
            return number(plain);
        return kind < 9 ? word() : stray_bytes();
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

    // The count as the formatted extraction reads it from the same text.
    // calka draws no more than that: it reads the same way, but also fails
    // where a token is not wholly a number, and then draws nothing.
    static bool count_is_small(const std::string& text)
    {
        std::istringstream in(text);
        double value = 0;
        for (int a = 0; a < 3; ++a)
            if (!(in >> value))
                return true;
        return value <= kMostDraws;
    }

    std::mt19937_64 rng_;
};

// True when `text` is one double as the stream writes it by default: then
// reading it back and writing it again gives the same characters.
bool in_default_format(const std::string& text)
{
    if (is_nan_text(text))
        return true;
    if (text.empty())
        return false;
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size())
        return false;
    return as_written(value) == text;
}

std::string without_nan_sign(std::string out)
{
    if (out.size() >= 4 && out.compare(out.size() - 4, 4, "-nan") == 0)
        out.erase(out.size() - 4, 1);
    return out;
}

#ifdef CALKA_OTHER_BUILD
const char* const kOtherBuild = CALKA_OTHER_BUILD;
#else
const char* const kOtherBuild = nullptr;
#endif

class GeneratedInput : public ::testing::TestWithParam<int> {};

TEST_P(GeneratedInput, EveryAnswerTextEndsInOneNumber)
{
    AnswerTexts texts(20261222);
    int numbers = 0;
    int nans = 0;
    for (int n = 0; n < kInputs; ++n) {
        std::string input = texts.next();
        if (n % kShards != GetParam())
            continue;
        SCOPED_TRACE("input #" + std::to_string(n) + ": " + ::testing::PrintToString(input));
        Outcome run = run_calka(input);
        ASSERT_TRUE(run.exited_with(0)) << describe_ending(run);
        ASSERT_EQ(run.err, "");
        ASSERT_EQ(run.out.substr(0, kPrompts.size()), kPrompts);
        std::string result = run.out.substr(kPrompts.size());
        ASSERT_TRUE(in_default_format(result)) << "result: " << ::testing::PrintToString(result);
        ++(is_nan_text(result) ? nans : numbers);
        if (kOtherBuild != nullptr) {
            Launch other_build;
            other_build.program = kOtherBuild;
            Outcome other = run_calka(input, other_build);
            ASSERT_TRUE(other.exited_with(0)) << describe_ending(other);
            ASSERT_EQ(without_nan_sign(other.out), without_nan_sign(run.out)) << "other build: " << kOtherBuild;
        }
    }
    // The texts must reach both outcomes often, or they prove little.
    EXPECT_GT(numbers, kInputs / kShards / 4) << nans << " NaN results";
    EXPECT_GT(nans, kInputs / kShards / 4) << numbers << " numeric results";
}

INSTANTIATE_TEST_SUITE_P(Shards, GeneratedInput, ::testing::Range(0, kShards));

}  // namespace
