/*
 * Turns the environment and platform.txt into a command line that starts calka. The path chosen
 * from the environment is the root: the directory, the platform facts, the launcher's words and
 * the file type all derive from it. The path, the facts, the words and the type are each worked
 * out on first use and then kept, so a later change to the environment or the files goes
 * unnoticed.
 */
#include "calka.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "text.hpp"

namespace {

// Unset and empty both give "", so an empty CALKA still falls back to CALKA_BUILT.
std::string from_environment(const char* name)
{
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

std::string calka_directory()
{
    const std::string& program = calka_under_test();
    std::size_t slash = program.rfind('/');
    return slash == std::string::npos ? "" : program.substr(0, slash + 1);
}

const std::string& platform_fact(const std::string& key)
{
    // Each line is a name, a blank and the value, which may be empty.
    static const std::map<std::string, std::string> facts = [] {
        std::map<std::string, std::string> read;
        std::ifstream file(calka_directory() + "platform.txt");
        for (std::string line; std::getline(file, line);) {
            // Without a blank, the whole line is the name and the value is empty; the clamps keep
            // both substr calls in range. "launcher valgrind -q" splits at the first blank only,
            // giving "valgrind -q".
            std::size_t blank = std::min(line.find(' '), line.size());
            read[line.substr(0, blank)] = line.substr(std::min(blank + 1, line.size()));
        }
        return read;
    }();
    // Outlives the call, as a reference to it is returned.
    static const std::string none;
    auto fact = facts.find(key);
    return fact != facts.end() ? fact->second : none;
}

const std::vector<std::string>& launcher()
{
    static const std::vector<std::string> words = [] {
        std::vector<std::string> split;
        std::istringstream text(platform_fact("launcher"));
        // Splits at white space with no quoting, so no word can contain a blank.
        for (std::string word; text >> word;)
            split.push_back(word);
        return split;
    }();
    return words;
}

std::string beside_calka(const std::string& name)
{
    return calka_directory() + name + (ends_with(calka_under_test(), ".exe") ? ".exe" : "");
}

bool calka_is_windows()
{
    static const bool windows = [] {
        std::ifstream file(calka_under_test(), std::ios::binary);
        char magic[2] = {};
        // A file that cannot be opened or is shorter than two bytes counts as not Windows.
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
    // Never empty, since the program was appended: launcher "valgrind -q" starts valgrind with -q,
    // the program, then args; with no launcher, the program itself is started.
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
