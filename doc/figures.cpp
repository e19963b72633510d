// Every figure of README.md, calka(1) and doc/accuracy.md, and the data of
// their pictures: made from the tests' model of the method (method.hpp), which
// counts the grid's nodes below the curve exactly, and from the estimates of
// the calka built beside this program. Each figure is rounded once, where it
// is printed: a bound (at most, within) upward, a lower one downward, any
// other to the nearest.
//
//   figures            prints the generated places of the documents
//   figures --check    fails unless the documents hold them
//   figures --write    writes them into the documents
//   figures --pictures DIR
//                      draws doc/method.svg and doc/convergence.svg into DIR
//                      with gnuplot (doc/pictures.gp), which only draws
//
// A generated place in Markdown is the lines between <!-- figures: NAME -->
// and <!-- end of figures: NAME -->, each on a line of its own; in roff,
// between .\" figures: NAME and .\" end of figures: NAME.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <stdlib.h>

#include "../tests/method.hpp"
#include "../tests/process.hpp"
#include "../tests/text.hpp"

namespace {

// The calka and the generator's helper of this build.
const std::string kCalka = CALKA_BUILT;
const std::string kUnseededRand = UNSEEDED_RAND_BUILT;
const std::string kSource = CALKA_SOURCE_DIR;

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

std::string percent(double share, int decimals, Round way = Round::nearest)
{
    return fixed(100 * share, decimals, way) + "%";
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

// The shortest decimal that reads back as `value`.
std::string number_text(double value)
{
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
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

double calka_estimate(double a, double b, double draws, double m)
{
    return std::strtod(calka_says(a, b, draws, m).c_str(), nullptr);
}

// ---- The figures.

constexpr double kDraws = 1e6;

struct Peak {
    double x;
    double f;
    double bound;      // the peak rounded up to four decimals
    double beyond;     // above f beyond |x| = 2
    double step;       // of the scan of [-2, 2]
    double slope;      // above the size of f' on [-2, 2]
    double scan_high;  // above f on [-2, 2], from the scan and the slope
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
    constexpr double step = 1e-6;
    const double slope_bound = 1 + std::sqrt(2 / std::exp(1.0));
    double scanned = -10;
    for (int k = 0; k <= 4000000; ++k)
        scanned = std::max(scanned, curve(-2 + k * step));
    Peak top{lo,   curve(lo),   std::ceil(curve(lo) * 1e4) / 1e4, 1 + std::exp(-4.0),
             step, slope_bound, scanned + slope_bound * step / 2};
    if (std::max(top.beyond, top.scan_high) >= top.bound || scanned > top.f + 1e-12)
        throw std::logic_error("the bound " + number_text(top.bound) + " is not proved above f");
    return top;
}

std::string table_on_0_2(double bound)
{
    const double a = 0;
    const double b = 2;
    const double i = exact_integral(a, b);
    std::ostringstream t;
    t << "On [0, 2], whose integral is " << fixed(i, 5) << ", at 10^6 draws:\n\n"
      << "| bound | grid's bias | by the formula | calka | its error | standard error | corrected | its error |\n"
      << "|---|---|---|---|---|---|---|---|\n";
    for (double m : {1.0, bound, 1.3, 1.5, 2.0, 2.5, 3.0, 5.0, 10.0}) {
        std::string says = calka_says(a, b, kDraws, m);
        double e = std::strtod(says.c_str(), nullptr);
        bool true_bound = m >= bound;
        t << "| " << number_text(m) << " | " << signed_fixed(expectation(a, b, m) - i, 4) << " | "
          << (true_bound ? signed_fixed(formula_expectation(a, b, m) - i, 4) : "-") << " | " << says << " | "
          << signed_fixed(e - i, 4) << " | " << fixed(standard_error(a, b, m, kDraws), 4) << " | "
          << (true_bound ? fixed(corrected(e, a, b, m), 5) : "-") << " | "
          << (true_bound ? signed_fixed(corrected(e, a, b, m) - i, 4) : "-") << " |\n";
    }
    return t.str();
}

// The sweep of true bounds on [0, 2]: the tightest, then every 0.02 up to 3.
std::string sweep_on_0_2(double bound)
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
    std::ostringstream t;
    t << "Over the " << bounds.size() << " bounds of the sweep, the tightest and then every " << number_text(step)
      << " up to " << number_text(top) << ", at\n10^6 draws:\n\n"
      << "- the formula's own error, the corrected grid's expectation less the\n"
      << "  integral, is at most " << fixed(formula, 4, Round::up) << ";\n"
      << "- the random error, calka's estimate less the grid's expectation, is at\n"
      << "  most " << fixed(random, 1, Round::up) << " standard errors;\n"
      << "- together, the corrected estimate is at most " << fixed(worst, 4, Round::up) << " from the integral.\n";
    return t.str();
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
    double short_of;         // by how much the expectation falls short of the integral, relative to it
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
            (i - e) / i};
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

std::string interval_text(double a, double b)
{
    return "[" + number_text(a) + ", " + number_text(b) + "]";
}

// Where the formula's premise, that f(x) falls at every place within a step
// of the grid alike, fails: on a short interval, where f changes little, and
// at a bound far above f, where f spans few steps.
std::string where_the_premise_fails()
{
    std::ostringstream t;
    for (const Case& c : {case_of(0.5, 0.7, tightest_bound(0.5, 0.7)), case_of(0, 1, 100)})
        t << "- on " << interval_text(c.a, c.b) << " at the bound " << number_text(c.m) << ", the formula is off by "
          << fixed(c.share_of_margin, 1) << " margins, and the\n  corrected grid's expectation by "
          << percent(c.corrected_off, 1) << " of the integral;\n";
    std::string text = t.str();
    text.replace(text.size() - 2, 1, ".");
    return text;
}

std::string cases_table(const std::vector<Case>& all)
{
    std::ostringstream t;
    t << "| interval | bounds, the tightest first | formula off by, at worst, of the margin | corrected, at worst | "
         "uncorrected, at the tightest |\n"
      << "|---|---|---|---|---|\n";
    for (std::size_t k = 0; k < all.size();) {
        std::size_t end = k;
        std::string bounds;
        double share = 0;
        double off = 0;
        for (; end < all.size() && all[end].a == all[k].a && all[end].b == all[k].b; ++end) {
            bounds += (end > k ? ", " : "") + number_text(all[end].m);
            share = std::max(share, all[end].share_of_margin);
            off = std::max(off, all[end].corrected_off);
        }
        t << "| " << interval_text(all[k].a, all[k].b) << " | " << bounds << " | " << fixed(share, 3, Round::up)
          << " | " << percent(off, 2, Round::up) << " | " << percent(all[k].short_of, 2) << " below |\n";
        k = end;
    }
    return t.str();
}

std::string cases_summary(const std::vector<Case>& all)
{
    double share = 0;
    double off = 0;
    std::vector<double> nearer;
    for (const Case& c : all) {
        share = std::max(share, c.share_of_margin);
        off = std::max(off, c.corrected_off);
        nearer.push_back(c.nearer);
    }
    std::sort(nearer.begin(), nearer.end());
    double narrowest = all.front().b - all.front().a;
    double widest = narrowest;
    double loosest = 0;
    for (const Case& c : all) {
        narrowest = std::min(narrowest, c.b - c.a);
        widest = std::max(widest, c.b - c.a);
        loosest = std::max(loosest, c.m);
    }
    std::ostringstream t;
    t << "The intervals of the table are from " << number_text(narrowest) << " to " << number_text(widest)
      << " wide, and its bounds at most " << number_text(loosest) << ".\n"
      << "On the " << all.size() << " cases of the table, the formula's bias is at most " << fixed(share, 3, Round::up)
      << " of the\nmargin from the exact count's, and the correction brings the "
      << "grid's\nexpectation to within " << percent(off, 2, Round::up) << " of the integral, in the median "
      << fixed(nearer[(nearer.size() - 1) / 2], 0) << " times\nnearer to it than uncorrected.\n";
    return t.str();
}

std::string where_f_is_negative(double bound)
{
    std::ostringstream t;
    t << "On [-1, 1], whose integral is " << fixed(exact_integral(-1, 1), 5) << ", the grid's expectation at the\n"
      << "bound " << number_text(bound) << " is " << fixed(expectation(-1, 1, bound), 5) << ", and calka gives "
      << calka_says(-1, 1, kDraws, bound) << " at 10^6 draws.\n";
    return t.str();
}

std::string on_windows(double bound)
{
    std::ostringstream t;
    t << "| interval | bound | grid's expectation | weighted by Windows's odds |\n|---|---|---|---|\n";
    for (double m : {bound, 5.0})
        t << "| [0, 2] | " << number_text(m) << " | " << fixed(expectation(0, 2, m), 5) << " | "
          << fixed(weighted_expectation(0, 2, m, 32768), 5) << " |\n";
    return t.str();
}

std::string peak_text(const Peak& top)
{
    std::ostringstream t;
    t << "f peaks at x = " << fixed(top.x, 4) << ", where f = " << fixed(top.f, 7) << ", so " << number_text(top.bound)
      << ", the peak rounded up, is\nabove f on every interval. Beyond |x| = 2, e^(-x^2) is below e^-4, so f is\n"
      << "below " << fixed(top.beyond, 4, Round::up) << ". Between -2 and 2, a scan of f in steps of 10^"
      << std::lround(std::log10(top.step)) << " finds nothing\nhigher than the peak, and the slope of f, at most "
      << "1 + sqrt(2/e) = " << fixed(top.slope, 4, Round::up) << " in size,\nkeeps f below "
      << fixed(top.scan_high, 7, Round::up) << " between the steps.\n";
    return t.str();
}

// Each generated place's text, by document and name.
using Places = std::map<std::pair<std::string, std::string>, std::string>;

Places make_places()
{
    const Peak top = peak();
    const std::string bound = fixed(top.bound, 4);
    const std::vector<Case> all = cases();
    return {
        {{"README.md", "bound"}, "For the bound, " + bound + " is above f on every interval.\n"},
        {{"doc/calka.1", "bound"}, ".ds Bd " + bound + "\n"},
        {{"doc/accuracy.md", "peak"}, peak_text(top)},
        {{"doc/accuracy.md", "table"}, table_on_0_2(top.bound)},
        {{"doc/accuracy.md", "sweep"}, sweep_on_0_2(top.bound)},
        {{"doc/accuracy.md", "cases"}, cases_table(all)},
        {{"doc/accuracy.md", "summary"}, cases_summary(all)},
        {{"doc/accuracy.md", "premise"}, where_the_premise_fails()},
        {{"doc/accuracy.md", "negative"}, where_f_is_negative(top.bound)},
        {{"doc/accuracy.md", "windows"}, on_windows(top.bound)},
    };
}

// ---- The documents' places.

std::string in_source(const std::string& file)
{
    std::string path = kSource;
    path += '/';
    path += file;
    return path;
}

bool is_roff(const std::string& file)
{
    return ends_with(file, ".1");
}

std::string start_of(const std::string& file, const std::string& name)
{
    return is_roff(file) ? ".\\\" figures: " + name : "<!-- figures: " + name + " -->";
}

std::string end_of(const std::string& file, const std::string& name)
{
    return is_roff(file) ? ".\\\" end of figures: " + name : "<!-- end of figures: " + name + " -->";
}

// The document with each of its places holding `made`, and whether one held
// something else (said on standard error where `report`); fails where a place
// is missing, twice, or unknown.
std::string with_places(const std::string& file, const Places& made, bool report, bool& differs)
{
    const std::vector<std::string> lines = lines_of(in_source(file));
    std::string out;
    std::map<std::string, int> seen;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        out += lines[n] + "\n";
        const std::string marker = is_roff(file) ? ".\\\" figures: " : "<!-- figures: ";
        if (lines[n].compare(0, marker.size(), marker) != 0)
            continue;
        std::string name = lines[n].substr(marker.size());
        if (!is_roff(file))
            name.erase(std::min(name.find(' '), name.size()));
        auto place = made.find({file, name});
        if (place == made.end() || lines[n] != start_of(file, name))
            throw std::runtime_error(file + ":" + std::to_string(n + 1) + ": no such place " + lines[n]);
        ++seen[name];
        std::string held;
        std::size_t end = n + 1;
        for (; end < lines.size() && lines[end] != end_of(file, name); ++end)
            held += lines[end] + "\n";
        if (end == lines.size())
            throw std::runtime_error(file + ":" + std::to_string(n + 1) + ": no " + end_of(file, name));
        if (held != place->second) {
            differs = true;
            if (report)
                std::cerr << file << ":" << n + 1 << ": " << name << " holds\n"
                          << held << "where the figures are\n"
                          << place->second;
        }
        out += place->second + lines[end] + "\n";
        n = end;
    }
    for (const auto& [key, text] : made)
        if (key.first == file && seen[key.second] != 1)
            throw std::runtime_error(file + " holds the place " + key.second + " " + std::to_string(seen[key.second]) +
                                     " times, not once");
    return out;
}

// ---- The pictures' data, for doc/pictures.gp.

// The README's sample session, 0, 2, 2500 and the bound: its draws, replayed
// from the generator, must make as many hits as calka's estimate implies.
void draw(const std::string& dir)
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
    std::ofstream draws_data(dir + "/draws.dat");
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
    std::ofstream nodes_data(dir + "/nodes.dat");
    for (int i = 70; i <= 80; ++i)
        for (int j = 80; j <= 100; ++j)
            nodes_data << number_text(node(i, a, b)) << ' ' << number_text(node(j, 0, m)) << '\n';

    // The curve, and the region below it up to the bound, for drawing.
    std::ofstream curve_data(dir + "/curve.dat");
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
    std::ofstream counts(dir + "/counts.dat");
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

    std::ofstream given(dir + "/figures.gp");
    given << "a = " << a << "; b = " << b << "; bound = " << number_text(m) << "\n"
          << "title_method = \"" << draws << " draws: " << hits << " hits, so the estimate is " << hits << " / "
          << draws << " x " << number_text(b - a) << " x " << number_text(m) << " = " << says << "\"\n"
          << "hits_title = \"hit (" << hits << ")\"; misses_title = \"miss (" << draws - hits << ")\"\n"
          << "title_convergence = \"calka on [0, 2], bound " << number_text(m) << ": exact integral " << fixed(i, 5)
          << ", grid's expectation " << fixed(x, 5) << "\"\n"
          << "bias = " << number_text(std::fabs(x - i)) << "; bias_title = \"size of the grid's bias, "
          << signed_fixed(x - i, 4) << " at every N\"\n"
          << "lo_x = " << number_text(node(70, a, b) - 0.01) << "; hi_x = " << number_text(node(80, a, b) + 0.01)
          << "\nlo_y = " << number_text(node(80, 0, m) - 0.007) << "; hi_y = " << number_text(node(100, 0, m) + 0.007)
          << "\n";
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
        if (args.size() == 2 && args[0] == "--pictures") {
            // The data in a directory of its own, which goes when they are drawn.
            std::string data = (std::filesystem::temp_directory_path() / "calka-figures-XXXXXX").string();
            if (::mkdtemp(data.data()) == nullptr)
                throw std::runtime_error("cannot make a directory for the pictures' data");
            draw(data);
            std::string command =
                "gnuplot -e \"data = '" + data + "'; out = '" + args[1] + "'\" " + kSource + "/doc/pictures.gp";
            int drawn = std::system(command.c_str());
            std::filesystem::remove_all(data);
            if (drawn != 0)
                throw std::runtime_error("gnuplot failed: " + command);
            std::cout << "figures: drew " << args[1] << "/method.svg and " << args[1] << "/convergence.svg\n";
            return 0;
        }
        if (args.size() > 1 || (args.size() == 1 && args[0] != "--check" && args[0] != "--write"))
            return usage();
        const Places made = make_places();
        if (args.empty()) {
            for (const auto& [key, text] : made)
                std::cout << "== " << key.first << ": " << key.second << "\n" << text;
            return 0;
        }
        bool differs = false;
        for (const std::string file : {"README.md", "doc/calka.1", "doc/accuracy.md"}) {
            std::string updated = with_places(file, made, args[0] == "--check", differs);
            if (args[0] == "--write")
                std::ofstream(in_source(file)) << updated;
        }
        if (args[0] == "--check" && differs) {
            std::cerr << "figures: the documents differ from the figures (above); write them with figures --write\n";
            return 1;
        }
        std::cout << "figures: the documents " << (args[0] == "--check" ? "hold" : "now hold") << " the figures\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "figures: " << error.what() << "\n";
        return 1;
    }
}
