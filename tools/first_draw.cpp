// For each width read from standard input, one a line, prints the bound at
// which the first draw of calka's never-seeded generator lands on the curve
// on [0, width], with one draw: the least bound whose ordinate node is at or
// above f at the abscissa node, as this platform computes f. calka counts the
// draw a miss there, and a hit at the next double below it; a platform whose
// f is higher there by that node's ulp counts a hit at that bound too. So a
// width where two platforms' f differ, as this helper prints it on each,
// gives a row that tells them apart (tests/families.hpp).
//   first_draw < widths      prints: width abscissa f(abscissa) bound
// f's value is in C's hexadecimal form, which shows every bit.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "../tests/method.hpp"

int main()
{
    const int jx = std::rand() % kNodes;
    const int jy = std::rand() % kNodes;
    if (jy == 0) {
        std::fputs("first_draw: the first draw's ordinate node is 0 at every bound\n", stderr);
        return 1;
    }
    for (std::string line; std::getline(std::cin, line);) {
        const double width = std::strtod(line.c_str(), nullptr);
        const double x = node(jx, 0, width);
        const double fx = curve(x);
        double bound = fx / (jy * 0.01);
        while (node(jy, 0, bound) < fx)
            bound = std::nextafter(bound, HUGE_VAL);
        while (node(jy, 0, std::nextafter(bound, -HUGE_VAL)) >= fx)
            bound = std::nextafter(bound, -HUGE_VAL);
        std::printf("%.17g %.17g %a %.17g\n", width, x, fx, bound);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
