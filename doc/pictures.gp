# Draws method.svg and convergence.svg into the directory `out` from the data
# that `figures --pictures` writes into the directory `data`, then sets both
# and runs this. Every number and point comes from there; this only draws,
# and words the titles.
load data . "/values.gp"
set terminal svg size 800,560 font "sans,16" background "white"

# The method: the curve over [0, 2], the rectangle up to the bound with the
# region below the curve shaded, the 2,500 draws of the README's session, hit
# or miss, and a corner magnified, where the grid's nodes show.
set output out . "/method.svg"
hit_colour = "#08519c"; miss_colour = "#e6550d"; below_colour = "#c6dbef"; node_colour = "#737373"
set multiplot title sprintf("%d draws: %d hits, so the estimate is %d / %d x %g x %g = %g", \
    draws, hits, hits, draws, b - a, bound, estimate)
set origin 0, 0
set size 0.6, 0.94
set xrange [a - 0.04 : b + 0.04]
set yrange [-0.04 : 1.42]
set xtics 0.5
set ytics 0.2
set xlabel "x"
set ylabel "y"
set key at screen 0.61, screen 0.215 left top Left reverse samplen 1.5 spacing 1.1
set object 1 rectangle from lo_x, lo_y to hi_x, hi_y front fillstyle empty border lc rgb "black" lw 1.5
set arrow 1 from graph 0, first bound to graph 1, first bound nohead dt 2 lw 1.5 front
set label 1 sprintf("bound %g", bound) at graph 0.02, first bound + 0.05 front
set label 2 "magnified, right" at hi_x, hi_y + 0.05 right front font ",12"
curve = data . "/curve.dat"
drawn = data . "/draws.dat"
plot curve using 1:(0):3 with filledcurves lc rgb below_colour title "below the curve", \
     curve using 1:2 with lines lw 2 lc rgb "black" title "f(x) = e^{-x^2} + sin x", \
     drawn using 1:($3 > 0 ? $2 : NaN) with points pt 7 ps 0.35 lc rgb hit_colour title sprintf("hit (%d)", hits), \
     drawn using 1:($3 > 0 ? NaN : $2) with points pt 7 ps 0.5 lc rgb miss_colour \
       title sprintf("miss (%d)", draws - hits)
unset object 1; unset arrow 1; unset label 1; unset label 2
set origin 0.6, 0.3
set size 0.4, 0.64
set xrange [lo_x : hi_x]
set yrange [lo_y : hi_y]
set xtics 0.1
set ytics 0.1
unset xlabel
unset ylabel
set key at screen 0.61, screen 0.27 left top Left reverse samplen 1.5 spacing 1.1
plot curve using 1:(0):3 with filledcurves lc rgb below_colour notitle, \
     curve using 1:2 with lines lw 2 lc rgb "black" notitle, \
     data . "/nodes.dat" using 1:2 with points pt 6 ps 0.6 lc rgb node_colour title "node: not drawn", \
     drawn using 1:($3 > 0 ? $2 : NaN) with points pt 7 ps 0.9 lc rgb hit_colour notitle, \
     drawn using 1:($3 > 0 ? NaN : $2) with points pt 7 ps 0.9 lc rgb miss_colour notitle
unset multiplot
unset key

# How the error falls with the count: on log-log axes, the estimate's
# distance from the integral and from the grid's expectation, the standard
# error, and the grid's bias, which no count of draws removes.
set output out . "/convergence.svg"
set terminal svg size 800,580 font "sans,16" background "white"
set origin 0, 0
set size 1, 1
set logscale xy
set format x "10^{%T}"
set format y "10^{%T}"
set xrange [7 : 1.4e7]
set yrange [2e-5 : 1]
set xtics auto
set ytics auto
set grid
set key outside below center horizontal Left reverse maxcols 2 samplen 2 spacing 1.1 width 1
set xlabel "draws N"
set ylabel "size of the error"
set title sprintf("calka on [%g, %g], bound %g: exact integral %.5f, grid's expectation %.5f", \
    a, b, bound, integral, expectation) \
  . "\n{/*0.8 each N a run of its own, drawing a prefix of the same unseeded sequence}"
counts = data . "/counts.dat"
plot counts using 1:2 with linespoints pt 5 ps 0.7 lw 1.5 lc rgb "#d95f02" title "total error, from the integral", \
     counts using 1:3 with linespoints pt 7 ps 0.7 lw 1.5 lc rgb "#7570b3" title "random error, from the expectation", \
     counts using 1:4 with linespoints pt 1 ps 0.7 lw 1.5 dt 2 lc rgb "#1b9e77" title "standard error", \
     abs(expectation - integral) with lines lw 2 dt 4 lc rgb "#666666" \
       title sprintf("size of the grid's bias, %+.4f at every N", expectation - integral)
