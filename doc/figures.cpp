// The numbers of the documents' figures places, and the data of their
// pictures: made from the tests' model of the method (method.hpp), which
// counts the grid's nodes below the curve exactly, from the family table
// (families.hpp), and from the estimates of the calka built beside this
// program. Each figure is rounded once, where it is printed: a bound (at
// most, within) upward, a lower one downward, any other to the nearest.
//
//   figures            prints the numbers of each place
//   figures --check    fails unless each place holds its numbers, and each
//                      picture carries the digest of what it is drawn from
//   figures --write    writes each place's numbers where its old ones stand
//   figures --pictures DIR
//                      draws doc/method.svg and doc/convergence.svg into DIR
//                      with gnuplot, whose script doc/pictures.gp words them
//
// The words are the documents', and tools/blocks reads their places.

#include <algorithm>
#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <stdlib.h>

#include "../tests/families.hpp"
#include "../tests/method.hpp"
#include "../tests/process.hpp"
#include "../tests/text.hpp"

namespace {

// The calka and the generator's helper of this build.
const std::string kCalka = CALKA_BUILT;
const std::string kUnseededRand = UNSEEDED_RAND_BUILT;
const std::string kSource = CALKA_SOURCE_DIR;
// Where this program is, and so its scratch files, within the build's tree.
const std::string kBeside = FIGURES_DIR;

// ---- Rounding, once, where a figure is printed.

enum class Round { nearest, up, down };

std::string fixed(double value, int decimals, Round way = Round::nearest)
{
    const double scale = std::pow(10.0, decimals);
    double scaled = value * scale;
    if (way == Round::up)
        scaled = std::ceil(scaled);
    else if (way == Round::down)
        scaled = std::floor(scaled);
    else
        scaled = std::nearbyint(scaled);
    char text[64];
    // + 0.0 makes a zero rounded from below a zero without a sign.
    std::snprintf(text, sizeof text, "%.*f", decimals, scaled / scale + 0.0);
    return text;
}

std::string signed_fixed(double value, int decimals)
{
    std::string text = fixed(value, decimals);
    return text[0] == '-' ? text : "+" + text;
}

std::string significant(double value, int digits)
{
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    return fixed(value, std::max(0, digits - 1 - magnitude));
}

// A share as a number of percent; the percent sign is the document's.
std::string percent(double share, int decimals, Round way = Round::nearest)
{
    return fixed(100 * share, decimals, way);
}

// The shortest decimal that reads back as `value`.
std::string number_text(double value)
{
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

std::string power_of_ten(double value)
{
    const long exponent = std::lround(std::log10(value));
    if (std::pow(10.0, static_cast<double>(exponent)) != value)
        throw std::logic_error(number_text(value) + " is no power of ten");
    return "10^" + std::to_string(exponent);
}

// ---- The method, as the tests model it, and calka's own estimates.

double share_below(double a, double b, double m)
{
    return hits_on_the_grid(a, b, m) / double(kNodes * kNodes);
}

// What ever more draws bring the estimate to: every node drawn alike.
double expectation(double a, double b, double m)
{
    return estimate(hits_on_the_grid(a, b, m), kNodes * kNodes, a, b, m);
}

// The same, where the generator gives `values` values, 0 to values - 1, each
// alike, so that r % 101 favours the nodes below values % 101 by one value.
double weighted_expectation(double a, double b, double m, long values)
{
    auto odds = [values](int j) {
        long count = values / kNodes + (j < values % kNodes ? 1 : 0);
        return double(count) / double(values);
    };
    double share = 0;
    for (int jx = 0; jx < kNodes; ++jx)
        for (int jy = 0; jy < kNodes; ++jy)
            share += is_hit(jx, jy, a, b, m) ? odds(jx) * odds(jy) : 0;
    return share * (b - a) * m;
}

double standard_error(double a, double b, double m, double draws)
{
    const double p = share_below(a, b, m);
    return (b - a) * m * std::sqrt(p * (1 - p) / draws);
}

// The documents' formula: E = (99/101) I + w (f(a) + f(b) + m) / 202, and the
// correction by hand that solves it for I.
double ends(double a, double b, double m)
{
    return (b - a) * (curve(a) + curve(b) + m) / 202;
}

double formula_expectation(double a, double b, double m)
{
    return 99.0 / 101 * exact_integral(a, b) + ends(a, b, m);
}

double corrected(double e, double a, double b, double m)
{
    return 101.0 / 99 * (e - ends(a, b, m));
}

// What calka writes after its four prompts.
std::string calka_says(double a, double b, double draws, double m)
{
    Launch launch;
    launch.program = kCalka;
    Outcome run = run_program(
        launch, number_text(a) + "\n" + number_text(b) + "\n" + number_text(draws) + "\n" + number_text(m) + "\n");
    if (!run.exited_with(0))
        throw std::runtime_error(kCalka + " " + describe_ending(run));
    return run.out.substr(run.out.rfind(": ") + 2);
}

// The estimate as calka prints it, which is what a user corrects by hand.
double calka_estimate(double a, double b, double draws, double m)
{
    return std::strtod(calka_says(a, b, draws, m).c_str(), nullptr);
}

// ---- The figures: each place's numbers, in the order the place holds them.

using Numbers = std::vector<std::string>;

constexpr double kDraws = 1e6;

struct Peak {
    double x;
    double f;
    double bound;      // the peak rounded up to four decimals
    double reach;      // of the scan, from -reach to reach
    double beyond;     // above f beyond it
    double step;       // of the scan
    double slope;      // above the size of f' within the reach
    double scan_high;  // above f within the reach, from the scan and the slope
};

// Where f' = cos x - 2x e^(-x^2) changes sign, by bisection; then a proof
// that nothing beats it. Beyond |x| = 2, e^(-x^2) < e^-4, so f < 1 + e^-4. On
// [-2, 2], |f'| <= 1 + 2 max |x e^(-x^2)| = 1 + sqrt(2 / e), so f lies within
// that times half a step of the highest of a scan.
Peak peak()
{
    auto slope = [](double x) { return std::cos(x) - 2 * x * std::exp(-x * x); };
    double lo = 0;
    double hi = 1.5;
    for (int k = 0; k < 200; ++k) {
        double mid = (lo + hi) / 2;
        (slope(mid) > 0 ? lo : hi) = mid;
    }
    constexpr double reach = 2;
    constexpr double step = 1e-6;
    const double slope_bound = 1 + std::sqrt(2 / std::exp(1.0));
    double scanned = -10;
    const long steps = std::lround(2 * reach / step);
    for (long k = 0; k <= steps; ++k)
        scanned = std::max(scanned, curve(-reach + static_cast<double>(k) * step));
    Peak top{lo,   curve(lo),   std::ceil(curve(lo) * 1e4) / 1e4, reach, 1 + std::exp(-reach * reach),
             step, slope_bound, scanned + slope_bound * step / 2};
    if (std::max(top.beyond, top.scan_high) >= top.bound || scanned > top.f + 1e-12)
        throw std::logic_error("the bound " + number_text(top.bound) + " is not proved above f");
    return top;
}

Numbers peak_numbers(const Peak& top)
{
    const std::string reach = number_text(top.reach);
    return {fixed(top.x, 4),
            fixed(top.f, 7),
            number_text(top.bound),
            reach,
            fixed(top.beyond, 4, Round::up),
            number_text(-top.reach),
            reach,
            power_of_ten(top.step),
            fixed(top.slope, 4, Round::up),
            fixed(top.scan_high, 7, Round::up)};
}

Numbers table_on_0_2(double bound)
{
    const double a = 0;
    const double b = 2;
    const double i = exact_integral(a, b);
    Numbers numbers = {number_text(a), number_text(b), fixed(i, 5), power_of_ten(kDraws)};
    for (double m : {1.0, bound, 1.3, 1.5, 2.0, 2.5, 3.0, 5.0, 10.0}) {
        const std::string says = calka_says(a, b, kDraws, m);
        const double e = std::strtod(says.c_str(), nullptr);
        const bool true_bound = m >= bound;
        numbers.insert(numbers.end(), {number_text(m), signed_fixed(expectation(a, b, m) - i, 4)});
        if (true_bound)
            numbers.push_back(signed_fixed(formula_expectation(a, b, m) - i, 4));
        numbers.insert(numbers.end(), {says, signed_fixed(e - i, 4), fixed(standard_error(a, b, m, kDraws), 4)});
        if (true_bound)
            numbers.insert(numbers.end(),
                           {fixed(corrected(e, a, b, m), 5), signed_fixed(corrected(e, a, b, m) - i, 4)});
    }
    return numbers;
}

// The sweep of true bounds on [0, 2]: the tightest, then every 0.02 up to 3.
Numbers sweep_on_0_2(double bound)
{
    const double a = 0;
    const double b = 2;
    const double i = exact_integral(a, b);
    constexpr double step = 0.02;
    constexpr double top = 3;
    std::vector<double> bounds = {bound};
    for (int k = static_cast<int>(std::floor(bound / step)) + 1; k * step <= top + step / 2; ++k)
        bounds.push_back(k * step);
    double formula = 0;
    double random = 0;
    double worst = 0;
    for (double m : bounds) {
        double x = expectation(a, b, m);
        double e = calka_estimate(a, b, kDraws, m);
        formula = std::max(formula, std::fabs(corrected(x, a, b, m) - i));
        random = std::max(random, std::fabs(e - x) / standard_error(a, b, m, kDraws));
        worst = std::max(worst, std::fabs(corrected(e, a, b, m) - i));
    }
    return {std::to_string(bounds.size()), number_text(step),           number_text(top),          power_of_ten(kDraws),
            fixed(formula, 4, Round::up),  fixed(random, 1, Round::up), fixed(worst, 4, Round::up)};
}

// Intervals on which f stays above 0, each with its tightest true bound (its
// maximum, rounded up to four decimals) and the looser ones that are true.
struct Case {
    double a;
    double b;
    double m;
    double share_of_margin;  // how far the formula's bias is from the exact count's, over w m / 1000
    double corrected_off;    // the corrected expectation's distance from the integral, relative to it
    double nearer;           // how many times nearer the integral than uncorrected
    double uncorrected;      // the expectation less the integral, relative to it
};

// The maximum of f on [a, b], rounded up to four decimals; f must stay above 0.
double tightest_bound(double a, double b)
{
    double top = -10;
    double low = 10;
    for (int k = 0; k <= 10000; ++k) {
        double f = curve(a + k * (b - a) / 10000);
        top = std::max(top, f);
        low = std::min(low, f);
    }
    if (low <= 0)
        throw std::logic_error("f is not above 0 on [" + number_text(a) + ", " + number_text(b) + "]");
    return std::ceil(top * 1e4) / 1e4;
}

Case case_of(double a, double b, double m)
{
    const double i = exact_integral(a, b);
    const double e = expectation(a, b, m);
    const double c = corrected(e, a, b, m);
    return {a,
            b,
            m,
            std::fabs(formula_expectation(a, b, m) - e) / ((b - a) * m / 1000),
            std::fabs(c - i) / i,
            std::fabs(e - i) / std::fabs(c - i),
            (e - i) / i};
}

std::vector<Case> cases()
{
    const std::vector<std::pair<double, double>> intervals = {{0, 2},   {0, 1}, {1, 3}, {-0.5, 0.5},
                                                              {0, 0.5}, {2, 3}, {0, 3}, {0.5, 2.5}};
    std::vector<Case> all;
    for (auto [a, b] : intervals) {
        const double tight = tightest_bound(a, b);
        all.push_back(case_of(a, b, tight));
        for (double m : {1.3, 1.5, 2.0, 2.5, 3.0, 5.0})
            if (m > tight)
                all.push_back(case_of(a, b, m));
    }
    return all;
}

// Where the formula's premise, that f(x) falls at every place within a step
// of the grid alike, fails: on a short interval, where f changes little, and
// at a bound far above f, where f spans few steps.
Numbers where_the_premise_fails()
{
    Numbers numbers;
    for (const Case& c : {case_of(0.5, 0.7, tightest_bound(0.5, 0.7)), case_of(0, 1, 100)})
        numbers.insert(numbers.end(), {number_text(c.a), number_text(c.b), number_text(c.m),
                                       fixed(c.share_of_margin, 1), significant(100 * c.corrected_off, 3)});
    return numbers;
}

// A row for each interval, its cases in turn.
Numbers cases_table(const std::vector<Case>& all)
{
    Numbers numbers;
    for (std::size_t k = 0; k < all.size();) {
        numbers.insert(numbers.end(), {number_text(all[k].a), number_text(all[k].b)});
        std::size_t end = k;
        double share = 0;
        double off = 0;
        for (; end < all.size() && all[end].a == all[k].a && all[end].b == all[k].b; ++end) {
            numbers.push_back(number_text(all[end].m));
            share = std::max(share, all[end].share_of_margin);
            off = std::max(off, all[end].corrected_off);
        }
        numbers.insert(numbers.end(), {fixed(share, 3, Round::up), percent(off, 2, Round::up),
                                       signed_fixed(100 * all[k].uncorrected, 2)});
        k = end;
    }
    return numbers;
}

Numbers cases_summary(const std::vector<Case>& all)
{
    double share = 0;
    double off = 0;
    std::vector<double> nearer;
    double narrowest = all.front().b - all.front().a;
    double widest = narrowest;
    double loosest = 0;
    for (const Case& c : all) {
        share = std::max(share, c.share_of_margin);
        off = std::max(off, c.corrected_off);
        nearer.push_back(c.nearer);
        narrowest = std::min(narrowest, c.b - c.a);
        widest = std::max(widest, c.b - c.a);
        loosest = std::max(loosest, c.m);
    }
    std::sort(nearer.begin(), nearer.end());
    return {number_text(narrowest),
            number_text(widest),
            number_text(loosest),
            std::to_string(all.size()),
            fixed(share, 3, Round::up),
            percent(off, 2, Round::up),
            fixed(nearer[(nearer.size() - 1) / 2], 0)};
}

// The README calls the estimate on [-1, 1] too large, and the study shows why.
Numbers where_f_is_negative(double bound)
{
    const double a = -1;
    const double b = 1;
    const double i = exact_integral(a, b);
    const double x = expectation(a, b, bound);
    const std::string says = calka_says(a, b, kDraws, bound);
    if (x <= i || std::strtod(says.c_str(), nullptr) <= i)
        throw std::logic_error("the estimate on [-1, 1] is not above the integral");
    return {number_text(a), number_text(b), fixed(i, 5), number_text(bound), fixed(x, 5), says, power_of_ten(kDraws)};
}

Numbers on_windows(double bound)
{
    const double a = 0;
    const double b = 2;
    Numbers numbers;
    for (double m : {bound, 5.0})
        numbers.insert(numbers.end(), {number_text(a), number_text(b), number_text(m), fixed(expectation(a, b, m), 5),
                                       fixed(weighted_expectation(a, b, m, 32768), 5)});
    return numbers;
}

// The manual page's BUGS example: kFamilyRows[0]'s draw, answered 0, width,
// 1, bound, and what calka gives on 64-bit ARM and on 32-bit ARM. Its
// sentence says that both 32-bit ARM families give one result, and that
// x86-64 Linux, fused or unfused by its processor (x86_64_family), gives
// either ARM's.
Numbers family_example()
{
    const FamilyRow& row = kFamilyRows[0];
    auto gives = [&row](Family family) {
        std::ostringstream text;
        text << estimate(row.hit_in.count(family) != 0 ? 1 : 0, 1, 0, std::strtod(row.width, nullptr),
                         std::strtod(row.bound, nullptr));
        return text.str();
    };
    auto on = [&gives](const std::string& platform) {
        const std::optional<Family> family = family_of(platform);
        if (!family)
            throw std::logic_error(platform + " is in no family");
        return gives(*family);
    };
    const std::string arm64 = on("Linux-aarch64");
    const std::string arm32 = on("Linux-armv7");
    if (on("Linux-arm") != arm32 || arm64 == arm32 ||
        std::set<std::string>{gives(Family::fused), gives(Family::unfused)} != std::set<std::string>{arm64, arm32})
        throw std::logic_error("the first row of the family table does not give what the manual page says of it");
    return {row.width, row.bound, arm64, arm32};
}

// Each place's numbers, by document and name.
using Places = std::map<std::pair<std::string, std::string>, Numbers>;

Places make_places()
{
    const Peak top = peak();
    const std::string bound = fixed(top.bound, 4);
    const std::vector<Case> all = cases();
    return {
        {{"README.md", "bound"}, {bound}},
        {{"doc/calka.1", "bound"}, {bound}},
        {{"doc/calka.1", "family"}, family_example()},
        {{"doc/accuracy.md", "peak"}, peak_numbers(top)},
        {{"doc/accuracy.md", "table"}, table_on_0_2(top.bound)},
        {{"doc/accuracy.md", "sweep"}, sweep_on_0_2(top.bound)},
        {{"doc/accuracy.md", "cases"}, cases_table(all)},
        {{"doc/accuracy.md", "summary"}, cases_summary(all)},
        {{"doc/accuracy.md", "premise"}, where_the_premise_fails()},
        {{"doc/accuracy.md", "negative"}, where_f_is_negative(top.bound)},
        {{"doc/accuracy.md", "windows"}, on_windows(top.bound)},
    };
}

// ---- The numbers that stand in a place.

// A number of a place is the program's, and is a word (the characters
// between blanks, line breaks and backticks) that, once any of ( [ * is taken
// from its start and any of ) ] * , . ; : % from its end, is: an optional
// sign, + or -; digits, or 1 to 3 digits and groups of a comma and 3 digits;
// optionally a point and digits; and optionally ^ and an exponent, which may
// have a sign. Nothing between backticks counts. Every other character is the
// writer's, as kExample shows.
struct Number {
    std::size_t at;  // in the place's text
    std::string text;
};

std::vector<Number> numbers_in(const std::string& text)
{
    static const std::regex number(R"([+-]?([0-9]{1,3}(,[0-9]{3})+|[0-9]+)(\.[0-9]+)?(\^[+-]?[0-9]+)?)");
    std::vector<Number> found;
    bool in_code = false;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find_first_of(" \t\n`", at), text.size());
        if (end > at && !in_code) {
            const std::size_t first = std::min(text.find_first_not_of("([*", at), end);
            std::size_t last = end;
            while (last > first && std::string(")]*,.;:%").find(text[last - 1]) != std::string::npos)
                --last;
            std::string word = text.substr(first, last - first);
            if (std::regex_match(word, number))
                found.push_back({first, word});
        }
        if (end < text.size() && text[end] == '`')
            in_code = !in_code;
        at = end + 1;
    }
    return found;
}

// A text, and the numbers that the rule finds in it.
const std::pair<std::string, Numbers> kExample = {
    "at most +0.25%,\n(10^6 draws) [0, 2] 2,500 64-bit x86 e^-4 2/e - `1 + x`", {"+0.25", "10^6", "0", "2", "2,500"}};

void check_the_rule()
{
    const std::vector<Number> found = numbers_in(kExample.first);
    Numbers read(found.size());
    std::transform(found.begin(), found.end(), read.begin(), [](const Number& n) { return n.text; });
    if (read != kExample.second)
        throw std::logic_error("the numbers of a place are read otherwise than their rule says");
}

// A place as tools/blocks reads it.
struct Place {
    std::string file;
    std::size_t line;  // of its mark, from 1
    std::string name;
    std::string text;  // its lines, each with its line break
};

std::vector<Place> places_in_documents()
{
    Launch blocks;
    blocks.program = kSource + "/tools/blocks";
    Outcome run = run_program(blocks, "");
    if (!run.exited_with(0) || !run.err.empty())
        throw std::runtime_error("tools/blocks " + describe_ending(run) + ": " + run.err);
    // Each block is "FILE:LINE: MARK", a line break and its lines, then a NUL.
    std::vector<Place> places;
    std::istringstream records(run.out);
    for (std::string record; std::getline(records, record, '\0');) {
        const std::size_t head = record.find('\n');
        const std::string mark = ": figures: ";
        const std::size_t at = record.find(mark);
        if (at > head)
            continue;
        const std::size_t colon = record.rfind(':', at - 1);
        places.push_back({record.substr(0, colon), std::stoul(record.substr(colon + 1, at - colon - 1)),
                          record.substr(at + mark.size(), head - at - mark.size()), record.substr(head + 1)});
    }
    return places;
}

std::string joined(const Numbers& numbers)
{
    std::string text;
    for (const std::string& number : numbers)
        text += (text.empty() ? "" : " ") + number;
    return text;
}

// The place's text with `made` where its numbers stand, and whether one
// differed (said on standard error where `report`); none where the place
// holds another count of numbers, which only the writer can mend (said).
std::optional<std::string> with_numbers(const Place& place, const Numbers& made, bool report, bool& differs)
{
    const std::vector<Number> held = numbers_in(place.text);
    if (held.size() != made.size()) {
        std::cerr << place.file << ":" << place.line << ": " << place.name << ": " << held.size()
                  << " numbers, where the figures are " << made.size() << ": " << joined(made) << "\n";
        return std::nullopt;
    }
    std::string text;
    std::size_t copied = 0;
    for (std::size_t k = 0; k < held.size(); ++k) {
        text += place.text.substr(copied, held[k].at - copied) + made[k];
        copied = held[k].at + held[k].text.size();
        if (held[k].text == made[k])
            continue;
        differs = true;
        if (report) {
            const std::string before = place.text.substr(0, held[k].at);
            const auto line = place.line + 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
            std::cerr << place.file << ":" << line << ": " << place.name << ": number " << k + 1 << " is "
                      << held[k].text << ", where the figure is " << made[k] << "\n";
        }
    }
    text += place.text.substr(copied);
    return text;
}

std::string in_source(const std::string& file)
{
    return kSource + "/" + file;
}

std::string contents_of(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// ---- The pictures' data, for doc/pictures.gp, by file name.

using Files = std::map<std::string, std::string>;

// The README's sample session, 0, 2, 2500 and the bound: its draws, replayed
// from the generator, must make as many hits as calka's estimate implies.
Files pictures_data()
{
    const double a = 0;
    const double b = 2;
    const double m = peak().bound;
    const int draws = 2500;
    Launch helper;
    helper.program = kUnseededRand;
    helper.args = {std::to_string(2 * draws)};
    Outcome values = run_program(helper, "");
    std::istringstream text(values.out);
    std::ostringstream draws_data;
    int hits = 0;
    for (int n = 0; n < draws; ++n) {
        int vx = 0;
        int vy = 0;
        text >> vx >> vy;
        double x = node(vx % kNodes, a, b);
        double y = node(vy % kNodes, 0, m);
        bool hit = curve(x) > y;
        hits += hit ? 1 : 0;
        draws_data << number_text(x) << ' ' << number_text(y) << ' ' << (hit ? 1 : 0) << '\n';
    }
    const std::string says = calka_says(a, b, draws, m);
    char expected[32];
    std::snprintf(expected, sizeof expected, "%g", estimate(hits, draws, a, b, m));
    if (says != expected)
        throw std::logic_error("calka says " + says + ", but the " + std::to_string(hits) + " hits replayed give " +
                               expected);
    std::ostringstream nodes_data;
    for (int i = 70; i <= 80; ++i)
        for (int j = 80; j <= 100; ++j)
            nodes_data << number_text(node(i, a, b)) << ' ' << number_text(node(j, 0, m)) << '\n';

    // The curve, and the region below it up to the bound, for drawing.
    std::ostringstream curve_data;
    for (int k = 0; k <= 1000; ++k) {
        double x = a - 0.04 + k * (b - a + 0.08) / 1000;
        bool inside = x >= a && x <= b;
        curve_data << number_text(x) << ' ' << number_text(curve(x)) << ' '
                   << number_text(inside ? std::min(curve(x), m) : 0.0) << '\n';
    }

    // The errors at counts 1, 2 and 5 times each power of ten: from the
    // integral, from the grid's expectation, and the standard error.
    const double i = exact_integral(a, b);
    const double x = expectation(a, b, m);
    std::ostringstream counts;
    for (long decade = 10; decade <= 10000000; decade *= 10) {
        for (long step : {1, 2, 5}) {
            const auto n = static_cast<double>(step * decade);
            if (n > 1e7)
                continue;
            const double e = calka_estimate(a, b, n, m);
            counts << number_text(n) << ' ' << number_text(std::fabs(e - i)) << ' ' << number_text(std::fabs(e - x))
                   << ' ' << number_text(standard_error(a, b, m, n)) << '\n';
        }
    }

    std::ostringstream given;
    given << "a = " << number_text(a) << "; b = " << number_text(b) << "; bound = " << number_text(m) << "\n"
          << "draws = " << draws << "; hits = " << hits << "; estimate = " << says << "\n"
          << "integral = " << number_text(i) << "; expectation = " << number_text(x) << "\n"
          << "lo_x = " << number_text(node(70, a, b) - 0.01) << "; hi_x = " << number_text(node(80, a, b) + 0.01)
          << "\nlo_y = " << number_text(node(80, 0, m) - 0.007) << "; hi_y = " << number_text(node(100, 0, m) + 0.007)
          << "\n";
    return {{"values.gp", given.str()},
            {"draws.dat", draws_data.str()},
            {"nodes.dat", nodes_data.str()},
            {"curve.dat", curve_data.str()},
            {"counts.dat", counts.str()}};
}

// What each picture is drawn from, besides doc/pictures.gp.
const std::map<std::string, std::vector<std::string>> kDrawnFrom = {
    {"method.svg", {"values.gp", "draws.dat", "nodes.dat", "curve.dat"}},
    {"convergence.svg", {"values.gp", "counts.dat"}},
};

// A 64-bit FNV-1a digest of the script and the files that a picture is drawn
// from, each with its name: what a change of the data changes, and a new
// gnuplot does not.
std::string digest(const std::string& picture, const Files& data)
{
    std::string bytes = "pictures.gp" + std::string(1, '\0') + contents_of(in_source("doc/pictures.gp")) + '\0';
    for (const std::string& name : kDrawnFrom.at(picture))
        bytes += name + '\0' + data.at(name) + '\0';
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char byte : bytes) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 1099511628211ULL;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%016" PRIx64, hash);
    return text;
}

const std::string kDigestMark = "<!-- data digest, FNV-1a 64: ";

// The digest that a picture carries, "" if none.
std::string digest_of(const std::string& path)
{
    const std::vector<std::string> lines = lines_of(path);
    auto line =
        std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return starts_with(l, kDigestMark); });
    return line == lines.end() ? "" : line->substr(kDigestMark.size(), 16);
}

// Puts the digest after the XML declaration, which must come first.
void stamp(const std::string& path, const std::string& digest)
{
    std::string svg = contents_of(path);
    const std::size_t at = starts_with(svg, "<?xml") ? svg.find('\n') + 1 : 0;
    svg.insert(at, kDigestMark + digest + " -->\n");
    std::ofstream(path) << svg;
}

// The pictures' data in a directory of this program's, which goes when they
// are drawn.
void draw(const std::string& out)
{
    const Files data = pictures_data();
    std::string scratch = kBeside + "/pictures-XXXXXX";
    if (::mkdtemp(scratch.data()) == nullptr)
        throw std::runtime_error("cannot make " + scratch);
    const std::string into_scratch = scratch + "/";
    for (const auto& [name, text] : data)
        std::ofstream(into_scratch + name) << text;
    const std::string command =
        "gnuplot -e \"data = '" + scratch + "'; out = '" + out + "'\" " + in_source("doc/pictures.gp");
    const int drawn = std::system(command.c_str());
    std::filesystem::remove_all(scratch);
    if (drawn != 0)
        throw std::runtime_error("gnuplot failed: " + command);
    const std::string into_out = out + "/";
    for (const auto& [picture, files] : kDrawnFrom)
        stamp(into_out + picture, digest(picture, data));
}

// Whether each picture carries its data's digest; said where one does not.
bool pictures_are_current()
{
    const Files data = pictures_data();
    bool current = true;
    for (const auto& [picture, files] : kDrawnFrom) {
        const std::string path = "doc/" + picture;
        const std::string held = digest_of(in_source(path));
        const std::string made = digest(picture, data);
        if (held != made) {
            current = false;
            std::cerr << path << " is drawn from other data (its digest " << (held.empty() ? "none" : held)
                      << ", the data's " << made << "): redraw it with figures --pictures doc\n";
        }
    }
    return current;
}

// The lines of each document that has places, by name.
using Documents = std::map<std::string, std::vector<std::string>>;

// The documents with `made` where their places' numbers stand; `differs`
// where a number differed (said where `report`), and `unwritable` where a
// place held another count of numbers (said). Fails where a place is unknown,
// missing or twice.
Documents with_figures(const Places& made, bool report, bool& differs, bool& unwritable)
{
    Documents documents;
    std::map<std::pair<std::string, std::string>, int> seen;
    for (const Place& place : places_in_documents()) {
        auto numbers = made.find({place.file, place.name});
        if (numbers == made.end())
            throw std::runtime_error(place.file + ":" + std::to_string(place.line) + ": no such place " + place.name);
        ++seen[numbers->first];
        const std::optional<std::string> text = with_numbers(place, numbers->second, report, differs);
        if (!text) {
            unwritable = true;
            continue;
        }
        // The place's lines, from the one after its mark.
        auto [document, fresh] = documents.try_emplace(place.file);
        if (fresh)
            document->second = lines_of(in_source(place.file));
        std::istringstream lines(*text);
        std::size_t n = place.line;
        for (std::string line; std::getline(lines, line); ++n)
            document->second.at(n) = line;
    }
    for (const auto& [key, numbers] : made)
        if (seen[key] != 1)
            throw std::runtime_error(key.first + " holds the place " + key.second + " " + std::to_string(seen[key]) +
                                     " times, not once");
    return documents;
}

int usage()
{
    std::cerr << "usage: figures [--check | --write | --pictures DIR]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        check_the_rule();
        if (args.size() == 2 && args[0] == "--pictures") {
            draw(args[1]);
            std::cout << "figures: drew " << args[1] << "/method.svg and " << args[1] << "/convergence.svg\n";
            return 0;
        }
        if (args.size() > 1 || (args.size() == 1 && args[0] != "--check" && args[0] != "--write"))
            return usage();
        const Places made = make_places();
        if (args.empty()) {
            for (const auto& [key, numbers] : made)
                std::cout << key.first << ": " << key.second << ": " << joined(numbers) << "\n";
            return 0;
        }
        const bool check = args[0] == "--check";
        bool differs = false;
        bool unwritable = false;
        const Documents documents = with_figures(made, check, differs, unwritable);
        if (check) {
            if (!pictures_are_current() || differs || unwritable) {
                std::cerr << "figures: the documents differ from the figures (above): figures --write writes a "
                             "place's numbers, and figures --pictures doc draws the pictures\n";
                return 1;
            }
        } else if (unwritable) {
            std::cerr << "figures: a place holds another count of numbers than its figures (above): mend it by hand\n";
            return 1;
        } else {
            for (const auto& [file, lines] : documents) {
                std::ofstream out(in_source(file));
                for (const std::string& line : lines)
                    out << line << "\n";
            }
        }
        std::cout << "figures: the documents " << (check ? "hold" : "now hold") << " the figures\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "figures: " << error.what() << "\n";
        return 1;
    }
}
