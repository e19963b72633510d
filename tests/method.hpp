// The method as the tests model it, in one place: the grid's nodes, the curve,
// which nodes are hits, the draws that a count makes, the estimate, and the
// exact integral that the estimates approach. The arithmetic is the method's
// to the last bit, since a node that meets the curve is a hit or a miss by its
// last bit: each formula is evaluated from left to right in double, as the
// build keeps it (no fused multiply-add).
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

// Every coordinate is one of this many nodes, from a to a + (b - a), equally
// spaced but for rounding, chosen by one generator value modulo the count.
constexpr int kNodes = 101;

// Node j, from 0 to 100, of the nodes from a to b.
inline double node(int j, double a, double b)
{
    return a + (j * 0.01) * (b - a);
}

// The integrand, e^(-x^2) + sin x.
inline double curve(double x)
{
    return std::exp(-x * x) + std::sin(x);
}

// Whether node (jx, jy) of the rectangle from a to b and from 0 to the bound
// is a hit: strictly below the curve, so that a node on it, or a NaN, is not.
inline bool is_hit(int jx, int jy, double a, double b, double bound)
{
    return curve(node(jx, a, b)) > node(jy, 0, bound);
}

// The hits among draws whose nodes are given in turn, abscissa then ordinate.
inline double hits_among(const std::vector<int>& nodes, double a, double b, double bound)
{
    double hits = 0;
    for (std::size_t n = 0; n + 1 < nodes.size(); n += 2)
        hits += is_hit(nodes[n], nodes[n + 1], a, b, bound) ? 1 : 0;
    return hits;
}

// How many of the grid's nodes are hits.
inline int hits_on_the_grid(double a, double b, double bound)
{
    int hits = 0;
    for (int jx = 0; jx < kNodes; ++jx)
        for (int jy = 0; jy < kNodes; ++jy)
            hits += is_hit(jx, jy, a, b, bound) ? 1 : 0;
    return hits;
}

// How many draws a count makes: one for each whole number from 0 below it.
inline std::int64_t draws_made(double count)
{
    return count > 0 ? static_cast<std::int64_t>(std::ceil(count)) : 0;
}

// The estimate: the share of hits in the count, times the rectangle.
inline double estimate(double hits, double count, double start, double end, double bound)
{
    return hits / count * (end - start) * bound;
}

// The integral of the curve from a to b.
inline double exact_integral(double a, double b)
{
    const double half_sqrt_pi = std::sqrt(std::acos(-1.0)) / 2;
    return half_sqrt_pi * (std::erf(b) - std::erf(a)) + std::cos(a) - std::cos(b);
}
