// Which answers are numbers: each token of the table (tokens.hpp) tried in
// each of the four places of the dialogue, where a number must be read as its
// row's double and anything else ends the run in NaN, written nan, wherever it
// stands.
//
// The other answers, 0, 1, 10 and 0.5, are chosen so that every draw is a hit:
// on [0, 1] the curve e^(-x^2) + sin x is at least 1, so any bound below 1
// lies under it, and on [-0.3, 1] it stays above 0.5. So the estimate follows
// from the four values alone: as many hits as draws, over the count, times the
// rectangle. Its six digits show the sign; every number is also read once in a
// dialogue that shows its last bit (last_bit_test.cpp).

#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "calka.hpp"
#include "dialogue.hpp"
#include "method.hpp"
#include "rows.hpp"
#include "tokens.hpp"

namespace {

using rows::operator<<;

const char* const kPlace[] = {"start", "end", "count", "bound"};

// The answers in the other three places.
struct Answer {
    const char* typed;
    double value;
};
const Answer kOthers[] = {{"0", 0}, {"1", 1}, {"10", 10}, {"0.5", 0.5}};

using TokenInPlace = std::tuple<Token, int>;

class TokenInEachPlace : public ::testing::TestWithParam<TokenInPlace> {};

TEST_P(TokenInEachPlace, IsReadAsItsNumberOrEndsTheRunInNaN)
{
    const auto& [token, place] = GetParam();
    std::string input;
    double answers[4] = {};
    for (int a = 0; a < 4; ++a) {
        input += (a == place ? token.text.whole() : kOthers[a].typed) + "\n";
        answers[a] = a == place ? token.value : kOthers[a].value;
    }
    Outcome run = run_calka(input);
    if (!token.number) {
        // A failed answer's NaN is calka's own, which no arithmetic here
        // makes anew, so its sign is the same on every platform.
        std::string result;
        ASSERT_TRUE(answered(run, result));
        EXPECT_EQ(result, "nan");
        return;
    }

    ASSERT_TRUE(token.value >= -0.3 && token.value < 1)
        << "a number of the token table must lie in [-0.3, 1), where every draw of these dialogues is a hit";
    const double N = answers[2];
    const auto hits = static_cast<double>(draws_made(N));
    EXPECT_TRUE(delivered(run, as_written(estimate(hits, N, answers[0], answers[1], answers[3]))));
}

INSTANTIATE_TEST_SUITE_P(Tokens, TokenInEachPlace,
                         ::testing::Combine(::testing::ValuesIn(tokens()), ::testing::Range(0, 4)),
                         [](const ::testing::TestParamInfo<TokenInPlace>& row) {
                             return std::get<0>(row.param).name + "_as_" + kPlace[std::get<1>(row.param)];
                         });

}  // namespace
