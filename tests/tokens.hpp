// Which answers are numbers, as one table of tokens and one of counts: the
// table tests of grammar_test.cpp try each, and the generator of
// generated_input_test.cpp builds its texts from the short ones. An answer
// is a number exactly when the whole token is a decimal number of the C form,
// [+-]? (digits [. digits?] | . digits) ([eE] [+-]? digits)?, whose nearest
// double is finite; a value too small for a double reads as the nearest one,
// a subnormal or a signed zero. A number's row gives that double as a literal,
// so that the compiler, not the program's reading, makes it; every number of
// the table lies in [-0.3, 1), where grammar_test.cpp's dialogues are all hits.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "rows.hpp"

using rows::operator<<;

// A token's text, with room for a long run of one character, which is made
// only when a test uses it: the table is built in every test process that
// tries it.
struct Text {
    std::string head;
    std::size_t repeat = 0;
    char filler = '0';
    std::string tail;

    // Not explicit, so that the table's rows read as plain text.
    // cppcheck-suppress noExplicitConstructor
    Text(const char* text) : head(text) {}  // NOLINT(google-explicit-constructor)
    // cppcheck-suppress noExplicitConstructor
    Text(std::string text) : head(std::move(text)) {}  // NOLINT(google-explicit-constructor)
    Text(std::string first, std::size_t count, char c, std::string last)
        : head(std::move(first)), repeat(count), filler(c), tail(std::move(last))
    {
    }
    std::string whole() const { return head + std::string(repeat, filler) + tail; }
};

struct Token {
    std::string name;
    Text text;
    bool number;
    double value;  // as it must be read, where it is a number
};

struct Count {
    std::string name;
    Text text;
    double value;
};

// The tables, made once, in tokens.cpp: answers whose row says whether each is
// a number and the double it must be read as, and counts a hair above a whole
// number.
const std::vector<Token>& tokens();
const std::vector<Count>& counts();
