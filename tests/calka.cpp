/*
 * Reads from the environment which calka to test and what starts it, and turns the two into
 * launches for run_program. Each answer is worked out at its first use and kept in a
 * function-local static, so a later change of the environment has no effect. Whatever needs the
 * path asks calka_under_test, and so may end the process with status 2.
 */
#include "calka.hpp"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "text.hpp"

namespace {

std::string from_environment(const char* name)
{
    // getenv gives null for an unset variable, from which no std::string may be built; unset and
    // empty thus count alike.
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace

const std::string& calka_under_test()
{
    static const std::string program = [] {
        std::string chosen = from_environment("CALKA");
        if (chosen.empty())
            chosen = from_environment("CALKA_BUILT");
        if (chosen.empty()) {
            std::fputs("no calka to test: set CALKA to its path, or run the tests through CTest\n", stderr);
            std::exit(2);
        }
        return chosen;
    }();
    return program;
}

const std::vector<std::string>& launcher()
{
    static const std::vector<std::string> words = [] {
        std::vector<std::string> split;
        std::istringstream text(from_environment("CALKA_LAUNCHER"));
        for (std::string word; text >> word;)
            split.push_back(word);
        return split;
    }();
    return words;
}

std::string beside_calka(const std::string& name)
{
    const std::string& program = calka_under_test();
    std::size_t slash = program.rfind('/');
    // The slash stays in `dir`: for "build/calka.exe", the name "probe" gives "build/probe.exe".
    std::string dir = slash == std::string::npos ? "" : program.substr(0, slash + 1);
    return dir + name + (ends_with(program, ".exe") ? ".exe" : "");
}

bool calka_is_windows()
{
    static const bool windows = [] {
        std::ifstream file(calka_under_test(), std::ios::binary);
        char magic[2] = {};
        // A file that cannot be opened, or is shorter than two bytes, fails the read and counts as
        // not Windows.
        return file.read(magic, 2) && magic[0] == 'M' && magic[1] == 'Z';
    }();
    return windows;
}

Launch through_the_launcher(const std::string& program, const std::vector<std::string>& args)
{
    Launch launch;
    std::vector<std::string> words = launcher();
    words.push_back(program);
    words.insert(words.end(), args.begin(), args.end());
    // Never empty, as `program` was just added: with the launcher "wine", wine is started and
    // calka's path is its first argument.
    launch.program = words.front();
    launch.args.assign(words.begin() + 1, words.end());
    return launch;
}

Launch calka_launch()
{
    return through_the_launcher(calka_under_test());
}

Outcome run_calka(const std::string& input, std::chrono::milliseconds timeout)
{
    return run_program(calka_launch(), input, timeout);
}
