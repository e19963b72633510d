# The method's formulas, as calka computes them (main.cpp), and the
# documents', for the scripts in doc/, each of which loads this file. gnuplot
# computes in doubles with the C library's exp and sin, so a node lies on the
# same side of the curve here as in calka.

# The integrand.
f(x) = exp(-x * x) + sin(x)

# Node j of the 101 from lo to hi, both ends included.
node(j, lo, hi) = lo + (j * 0.01) * (hi - lo)

# The exact integral of f from a to b.
exact(a, b) = sqrt(pi) / 2 * (erf(b) - erf(a)) + cos(a) - cos(b)

# How many of the 101 x 101 nodes of [a, b] x [0, m] lie strictly below the
# curve, and so the estimate that ever more draws tend to: the grid's
# expectation.
below(a, b, m) = sum [i = 0:100] sum [j = 0:100] (f(node(i, a, b)) > node(j, 0, m) ? 1 : 0)
expectation(a, b, m) = below(a, b, m) / 10201.0 * (b - a) * m

# The standard error of an estimate from n draws over a rectangle of width w
# and height m, where each draw is a hit with chance p, the share of the
# nodes below the curve.
share(a, b, m) = below(a, b, m) / 10201.0
standard_error(w, m, p, n) = w * m * sqrt(p * (1 - p) / n)

# The formula for the grid's bias that the documents give (doc/accuracy.md
# derives it): the expectation is about (99/101) I + w (f(a) + f(b) + m) / 202,
# so the bias is the second term less 2 I / 101; solved for I, it corrects an
# estimate by hand.
ends(a, b, m) = (b - a) * (f(a) + f(b) + m) / 202.0
formula_bias(a, b, m) = ends(a, b, m) - 2 * exact(a, b) / 101.0
corrected(e, a, b, m) = 101.0 / 99 * (e - ends(a, b, m))
