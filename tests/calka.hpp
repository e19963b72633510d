// The calka under test, and how the tests start it and the programs built
// beside it. Which calka is chosen when the tests run, not when they are
// built, so that one build of the tests can check any build of calka:
//   CALKA        the calka to test; by default CALKA_BUILT, which CTest sets
//                to the calka of the build that runs the tests
//   CALKA_OTHER  another build, of this machine and run as it is, which must
//                answer every generated input alike (see
//                generated_input_test.cpp); none by default
// Beside calka, its build's platform.txt says what the tests must know of the
// platform: its name, the command that starts its programs (an emulator,
// valgrind), and the sanitizers built in; without it, none.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "process.hpp"

// The calka under test, from the environment; ends the test run with a
// message if none is named.
const std::string& calka_under_test();

// The directory of the calka under test, with a slash, or "".
std::string calka_directory();

// What platform.txt beside calka says of `key`, or "" where it says nothing.
const std::string& platform_fact(const std::string& key);

// The launcher's words; empty when there is none.
const std::vector<std::string>& launcher();

// A program of the same build as calka, in its directory: `name`, with the
// same file name extension (".exe" for a Windows build).
std::string beside_calka(const std::string& name);

// Whether the calka under test is a Windows program (a PE file), which runs
// without POSIX signals and ends its text lines with CR LF.
bool calka_is_windows();

// `program` of calka's build, with `args`, started through the launcher.
Launch through_the_launcher(const std::string& program, const std::vector<std::string>& args = {});

// The calka under test, through the launcher, its streams on pipes.
Launch calka_launch();

// Answers calka's whole dialogue from `input`, then ends standard input.
Outcome run_calka(const std::string& input, std::chrono::milliseconds timeout = kDeadline);
