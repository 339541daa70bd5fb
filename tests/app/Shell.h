#pragma once

#include <cstdio>
#include <string>

#include <fmt/core.h>
#include <sys/wait.h>

#include "platform/Files.h"

struct ShellResult {
    int status = 0;
    std::string output;
};

/// Runs a command line to its end, in the folder of the built programs.
inline ShellResult RunInShell(const std::string& command) {
    FILE* pipe = popen(fmt::format("cd '{}' && {}", files::ProgramFolder().string(), command).c_str(), "r");
    ShellResult result;
    for (int c = 0; (c = std::fgetc(pipe)) != EOF;) result.output += static_cast<char>(c);
    result.status = WEXITSTATUS(pclose(pipe));
    return result;
}
