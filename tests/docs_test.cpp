// The sample sessions of every document (tools/blocks --documents), run against
// calka: the documents must show what the program writes, to the last digit.
// Their digits come from one platform's generator, which each sample names in
// a marker before it (an HTML comment in Markdown, a roff comment in the
// manual page); a sample is run where the calka under test draws from that
// generator, which the helper beside it tells by its first values.
//
// A sample is a terminal session or a short shell script. In a session, the
// line after the command holds the four prompts, each with the answer typed
// after it, then the result; a `$` right after the result is the shell's next
// prompt, on the same line because calka writes no line break. In a script,
// lines starting with `$ ` are commands, run by sh one after the other with
// calka on the PATH, and the other lines are what they write, a `$` at the
// end again meaning that no line break follows.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "calka.hpp"
#include "dialogue.hpp"
#include "text.hpp"
#include "unseeded_rand.hpp"

namespace {

// The generators that the documents' samples were made with, by the first
// values of their never-seeded sequence.
const std::map<std::string, std::vector<int>> kGenerators = {
    {"glibc", {1804289383, 846930886, 1681692777}},
    {"windows", {41, 18467, 6334}},
};

struct Sample {
    std::string file;       // from the top of the tree
    std::string where;      // file and line, for messages
    std::string generator;  // as its marker names it
    std::vector<std::string> lines;
};

// Undoes the roff escapes that the manual page's examples use, and refuses
// any other, which this reading could get wrong.
std::string unescaped(const std::string& roff, const std::string& where)
{
    const std::map<std::string, std::string> escapes = {{"\\e", "\\"}, {"\\-", "-"},   {"\\(aq", "'"}, {"\\(dq", "\""},
                                                        {"\\&", ""},   {"\\(ha", "^"}, {"\\(ti", "~"}};
    std::string text;
    for (std::size_t at = 0; at < roff.size();) {
        if (roff[at] != '\\') {
            text += roff[at++];
            continue;
        }
        bool known = false;
        for (const auto& [escape, meaning] : escapes) {
            if (roff.compare(at, escape.size(), escape) == 0) {
                text += meaning;
                at += escape.size();
                known = true;
                break;
            }
        }
        if (!known)
            throw std::runtime_error(where + ": an escape this test does not know: " + roff.substr(at, 4));
    }
    return text;
}

// What tools/blocks prints, which reads the documents' marks for CI, the
// figures program and these tests by one rule, and lists the documents.
std::string from_blocks(const std::vector<std::string>& args)
{
    Launch blocks;
    blocks.program = CALKA_SOURCE_DIR "/tools/blocks";
    blocks.args = args;
    Outcome run = run_program(blocks, "");
    if (!run.exited_with(0) || !run.err.empty())
        throw std::runtime_error("tools/blocks " + describe_ending(run) + ": " + run.err);
    return run.out;
}

std::vector<std::string> documents()
{
    std::vector<std::string> files;
    std::istringstream lines(from_blocks({"--documents"}));
    for (std::string file; std::getline(lines, file);)
        files.push_back(file);
    return files;
}

// The samples of the documents.
std::vector<Sample> marked_samples()
{
    // Each block is "FILE:LINE: MARK", a line break and its lines, then a NUL.
    std::vector<Sample> samples;
    std::istringstream records(from_blocks({}));
    for (std::string record; std::getline(records, record, '\0');) {
        std::istringstream lines(record);
        std::string head;
        std::getline(lines, head);
        const std::string mark = ": sample: ";
        std::size_t at = head.find(mark);
        if (at == std::string::npos)
            continue;
        std::string where = head.substr(0, at);
        Sample sample{where.substr(0, where.rfind(':')), where, head.substr(at + mark.size()), {}};
        const bool roff = ends_with(sample.file, ".1");
        for (std::string line; std::getline(lines, line);)
            sample.lines.push_back(roff ? unescaped(line, where) : line);
        samples.push_back(sample);
    }
    return samples;
}

// Every block of the documents that shows a command run must carry a marker,
// or it would go unchecked: the lines that look like a command, in a file and
// in its samples, must be as many.
bool is_command(const std::string& line)
{
    return starts_with(line, "$ ") || starts_with(line, "C:\\");
}

std::size_t commands_in(const std::string& path)
{
    std::vector<std::string> lines = lines_of(path);
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return is_command(line.substr(std::min(line.find_first_not_of(" \t"), line.size())));
    }));
}

std::size_t commands_in(const std::vector<Sample>& samples)
{
    std::size_t count = 0;
    for (const Sample& sample : samples)
        count += static_cast<std::size_t>(std::count_if(sample.lines.begin(), sample.lines.end(), is_command));
    return count;
}

// A terminal session: the command alone, then the dialogue as the terminal
// shows it, the answers echoed after their prompts.
bool is_session(const Sample& sample)
{
    return sample.lines.size() >= 2 && starts_with(sample.lines[1], kEachPrompt[0]);
}

void check_session(const Sample& sample)
{
    ASSERT_GE(sample.lines.size(), 6U) << "a session shows a command, four prompts and the result";
    std::string answers;
    for (int step = 0; step < 4; ++step) {
        const std::string& line = sample.lines[1 + static_cast<std::size_t>(step)];
        ASSERT_TRUE(starts_with(line, kEachPrompt[step])) << "line " << step + 2 << ": " << line;
        answers += line.substr(std::string(kEachPrompt[step]).size()) + "\n";
    }
    std::string result = sample.lines[5];
    if (!result.empty() && result.back() == '$')
        result.pop_back();
    EXPECT_TRUE(delivered(run_calka(answers), result)) << "answers " << ::testing::PrintToString(answers);
}

// A script: its commands run by sh, with `calka` (and ./build/calka, as the
// README spells it) starting the calka under test. A line that starts with
// `> ` goes on with the command above it, as the shell's second prompt shows.
void check_script(const Sample& sample, const std::string& bin)
{
    std::string script = "PATH='" + bin + "':$PATH\n";
    std::string expected;
    for (const std::string& line : sample.lines) {
        if (starts_with(line, "$ ") || starts_with(line, "> ")) {
            const std::string built = "./build/calka";
            std::string command = line.substr(2);
            for (std::size_t at; (at = command.find(built)) != std::string::npos;)
                command.replace(at, built.size(), "calka");
            script += command + "\n";
        } else {
            expected += line + "\n";
        }
    }
    if (ends_with(expected, "$\n"))
        expected.erase(expected.size() - 2);
    Launch sh;
    sh.program = "/bin/sh";
    sh.args = {"-c", script};
    Outcome run = run_program(sh, "");
    EXPECT_TRUE(run.exited_with(0)) << describe_ending(run) << "; standard error: " << run.err;
    EXPECT_EQ(run.out, expected) << "script:\n" << script;
}

// A directory with a `calka` that starts the calka under test, for scripts:
// beside the test program, in the build tree, so that a run that is killed
// before it removes the directory leaves nothing outside the tree.
class CalkaOnThePath {
public:
    CalkaOnThePath()
    {
        std::string pattern = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "calka-docs-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed in " + pattern);
        dir_ = pattern;
        std::string command;
        for (const std::string& word : launcher())
            command += "'" + word + "' ";
        std::ofstream wrapper(dir_ + "/calka");
        wrapper << "#!/bin/sh\nexec " << command << "'" << calka_under_test() << "' \"$@\"\n";
        wrapper.close();
        ::chmod((dir_ + "/calka").c_str(), 0755);
    }
    ~CalkaOnThePath()
    {
        std::remove((dir_ + "/calka").c_str());
        ::rmdir(dir_.c_str());
    }
    CalkaOnThePath(const CalkaOnThePath&) = delete;
    CalkaOnThePath& operator=(const CalkaOnThePath&) = delete;

    const std::string& dir() const { return dir_; }

private:
    std::string dir_;
};

TEST(Documents, EverySampleShowsWhatCalkaWrites)
{
    const std::string source = CALKA_SOURCE_DIR "/";
    const std::vector<Sample> samples = marked_samples();
    for (const std::string& file : documents()) {
        std::vector<Sample> found;
        std::copy_if(samples.begin(), samples.end(), std::back_inserter(found),
                     [&file](const Sample& sample) { return sample.file == file; });
        ASSERT_EQ(commands_in(found), commands_in(source + file)) << file << " shows a command outside a marked sample";
    }

    const std::vector<int> first(unseeded_values(3).begin(), unseeded_values(3).begin() + 3);
    std::string platform;
    for (const auto& [name, values] : kGenerators)
        if (values == first)
            platform = name;
    int run = 0;
    CalkaOnThePath path;
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.where);
        ASSERT_EQ(kGenerators.count(sample.generator), 1U) << "unknown generator " << sample.generator;
        ASSERT_FALSE(sample.lines.empty()) << "no sample after the marker";
        if (sample.generator != platform)
            continue;
        ++run;
        if (is_session(sample))
            check_session(sample);
        else
            check_script(sample, path.dir());
    }
    if (run == 0)
        GTEST_SKIP() << "the documents' samples were made with the generators of glibc and of the Windows C "
                        "runtime, and the calka under test draws from another, whose first values are "
                     << ::testing::PrintToString(first);
}

// A line of prose is read in a terminal and in a diff, at 80 columns; a
// table's row or an indented block, which a line break would spoil, may run
// on. The manual page is read as man lays it out, which CI checks.
TEST(Documents, NoLineOfProseIsWiderThanEightyColumns)
{
    const std::string source = CALKA_SOURCE_DIR "/";
    for (const std::string& file : documents()) {
        if (!ends_with(file, ".md"))
            continue;
        const std::vector<std::string> lines = lines_of(source + file);
        for (std::size_t n = 0; n < lines.size(); ++n) {
            const std::string& line = lines[n];
            // A character of UTF-8 takes one column, whatever its bytes.
            const auto columns = std::count_if(
                line.begin(), line.end(), [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; });
            EXPECT_TRUE(columns <= 80 || starts_with(line, "|") || starts_with(line, "    "))
                << file << ":" << n + 1 << " is " << columns << " columns wide";
        }
    }
}

}  // namespace
