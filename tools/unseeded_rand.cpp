// Prints the first COUNT values of the C library's generator, never seeded,
// one to a line: the sequence that a calka built by the same toolchain draws
// its points from. The tests replay the platform under test from here, not
// from their own rand(), which may be another C library's.

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    char* end = nullptr;
    unsigned long long count = argc == 2 ? std::strtoull(argv[1], &end, 10) : 0;
    if (argc != 2 || *end != '\0') {
        std::fputs("usage: unseeded_rand COUNT\n", stderr);
        return 2;
    }
    // One write for the lot: under Wine each write to a pipe is slow.
    std::string values;
    for (unsigned long long n = 0; n < count; ++n)
        values += std::to_string(std::rand()) + '\n';
    bool written = std::fwrite(values.data(), 1, values.size(), stdout) == values.size();
    return written && std::fflush(stdout) == 0 ? 0 : 1;
}
