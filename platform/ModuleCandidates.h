#pragma once

// Where a module of the program (a shared library it loads when first needed) is looked for:
// beside the installed program, then in the build tree.

#include <filesystem>
#include <system_error>
#include <vector>

// fromProgram is the module's path relative to the program's folder once installed.
inline std::vector<std::filesystem::path> moduleCandidates(const char* fromProgram,
                                                           const char* inBuildTree) {
    std::vector<std::filesystem::path> candidates;
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        candidates.push_back(program.parent_path() / fromProgram);
    candidates.emplace_back(inBuildTree);
    return candidates;
}
