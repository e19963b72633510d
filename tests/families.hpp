// The maths library's last bit is the platform's: where a drawn node meets
// the curve so nearly that the last bit of e^(-x^2) + sin x decides its hit,
// platforms count it otherwise. Over 2 million abscissae, f's bits fall into
// five families; each row of the table is one draw that tells families apart,
// and each platform that calka is built for belongs to one of them.
#pragma once

#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>

enum class Family {
    fused,    // x86-64 with FMA, 64-bit ARM, POWER, RISC-V, IBM Z
    unfused,  // x86-64 without FMA, 32-bit ARM with hardware floating point, MIPS
    x87,      // 32-bit x86, whose glibc computes exp with the x87
    soft,     // 32-bit ARM with software floating point, with a sin of its own
    windows,  // the Windows C runtime's
};

// glibc picks its exp and sin on x86-64 by the processor: with FMA and AVX2,
// the fused ones.
inline Family x86_64_family()
{
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line) && line.rfind("flags", 0) != 0) {
    }
    std::istringstream flags(line);
    std::set<std::string> has;
    for (std::string flag; flags >> flag;)
        has.insert(flag);
    return has.count("fma") != 0 && has.count("avx2") != 0 ? Family::fused : Family::unfused;
}

// A platform as its build's platform.txt names it (CMake's system name and
// processor), and its family; none where the table does not list it.
inline std::optional<Family> family_of(const std::string& platform)
{
    if (platform == "Linux-x86_64")
        return x86_64_family();
    if (platform == "Linux-aarch64" || platform == "Linux-ppc64le" || platform == "Linux-riscv64" ||
        platform == "Linux-s390x")
        return Family::fused;
    if (platform == "Linux-armv7" || platform == "Linux-mips64")
        return Family::unfused;
    if (platform == "Linux-i686")
        return Family::x87;
    if (platform == "Linux-arm")
        return Family::soft;
    if (platform == "Windows-x86_64")
        return Family::windows;
    return std::nullopt;
}

// One draw on [0, width] up to the bound, answered in 17 digits, and the
// families that count it as a hit.
struct FamilyRow {
    const char* width;
    const char* bound;
    std::set<Family> hit_in;
};

// Each row's draw lands on the curve with one generator, glibc's or Windows's,
// so each build meets the rows of its generator.
inline const FamilyRow kFamilyRows[] = {
    {"0.66810793934070356", "3.6484073202534266", {Family::fused, Family::x87}},
    {"1.0216172979343145", "3.8117602495661704", {Family::fused, Family::unfused, Family::soft}},
    {"24.543751550581678", "3.1249999994440887", {Family::fused, Family::unfused, Family::x87}},
    {"7.0013547661881228", "0.31528797241129336", {}},
};
