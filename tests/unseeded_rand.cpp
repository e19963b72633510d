// Prints the first COUNT values of the C library's generator, never seeded,
// one to a line: the sequence that a calka built by the same toolchain draws
// its points from. The tests replay the platform under test from here, not
// from their own rand(), which may be another C library's.

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    char* end = nullptr;
    unsigned long long count = argc == 2 ? std::strtoull(argv[1], &end, 10) : 0;
    if (argc != 2 || *end != '\0') {
        std::cerr << "usage: unseeded_rand COUNT\n";
        return 2;
    }
    for (unsigned long long n = 0; n < count; ++n)
        std::cout << std::rand() << '\n';
    return std::cout.flush() ? 0 : 1;
}
