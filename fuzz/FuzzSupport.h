#pragma once

// What both fuzz targets share: a check that stops the run on a broken invariant, a documents
// directory made once per process and removed at exit, and whole-file writes into it.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

// Unlike assert, also checks in optimised builds; libFuzzer reports the abort as a crash.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

namespace fuzz {

// Where the documents directory goes: /dev/shm when it can be written, since the drawing files'
// crash-safe writes fsync and a disk would bound the run; else TMPDIR, else /tmp.
inline std::filesystem::path temporaryRoot() {
    if (::access("/dev/shm", W_OK | X_OK) == 0)
        return "/dev/shm";
    const char* tmp = std::getenv("TMPDIR");
    return tmp && *tmp ? tmp : "/tmp";
}

// The documents directory once made; never destroyed, so that the exit handler that removes it
// still finds it after static objects are gone.
inline const std::filesystem::path* madeDocuments = nullptr;

inline void removeDocuments() {
    std::error_code ignored;
    if (madeDocuments)
        std::filesystem::remove_all(*madeDocuments, ignored);
}

// A fresh directory, made on first use, removed when the process exits normally; a crashed run
// leaves it behind for the crash to be looked at.
inline const std::filesystem::path& documents() {
    if (!madeDocuments) {
        std::string pattern = (temporaryRoot() / "murvale-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        madeDocuments = new std::filesystem::path(pattern);
        std::atexit(removeDocuments);
    }
    return *madeDocuments;
}

inline void writeDocument(std::string_view name, std::string_view bytes) {
    std::ofstream out(documents() / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    FUZZ_CHECK(out.good());
}

} // namespace fuzz
