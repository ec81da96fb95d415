// What a test does when something it needs is missing from this machine: it
// skips, saying what to install, except under CI=true, where every package is
// installed and a skip would hide a missing install step, so it fails.
#pragma once

#include "support/processes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <iostream>
#include <string>
#include <utility>

// True where the tests run under CI (CI=true), which installs everything.
inline bool runningUnderCi()
{
    const char *ci = std::getenv("CI");
    return ci != nullptr && std::string(ci) == "true";
}

// What a test says of `tool` when it is not on PATH, else empty.
inline std::string missingTool(const std::string &tool, const std::string &package)
{
    if (!findProgram(tool).empty())
        return {};
    return tool + " is not installed: install the package " + package + " (scripts/setup-tests.sh does)";
}

// Ends the test when `why` (what is missing and how to get it) is not empty:
// skipped, or failed under CI.
#define QUENBY_NEED(why)                                                                                     \
    do {                                                                                                     \
        if (const std::string quenbyMissing = (why); !quenbyMissing.empty()) {                               \
            if (runningUnderCi())                                                                            \
                GTEST_FAIL() << quenbyMissing << " (under CI=true nothing may be missing)";                  \
            GTEST_SKIP() << quenbyMissing;                                                                   \
        }                                                                                                    \
    } while (false)

// What a test says of the first of `tools` (a program and the Debian package
// that brings it) not on PATH, else empty.
inline std::string missingTools(std::initializer_list<std::pair<const char *, const char *>> tools)
{
    for (const auto &[tool, package] : tools)
        if (std::string why = missingTool(tool, package); !why.empty())
            return why;
    return {};
}

// Ends the test unless every tool named, each with its package, is on PATH:
// QUENBY_NEED_TOOLS({"Xvfb", "xvfb"}, {"xdotool", "xdotool"}).
#define QUENBY_NEED_TOOLS(...) QUENBY_NEED(missingTools({__VA_ARGS__}))

// For a part of a test that can be left out: true when `tool` is on PATH;
// otherwise a note, or a failure under CI, and false.
inline bool toolPresent(const std::string &tool, const std::string &package)
{
    const std::string why = missingTool(tool, package);
    if (why.empty())
        return true;
    if (runningUnderCi())
        ADD_FAILURE() << why << " (under CI=true nothing may be missing)";
    else
        std::cout << "[   NOTE   ] " << why << ": that part is left out\n";
    return false;
}
