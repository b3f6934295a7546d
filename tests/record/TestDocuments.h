/*
 * Gives each test a directory of its own and plain ways to put bytes in, read them back and list
 * what is there. The constructor makes the directory, the helpers resolve names against it, and
 * the destructor deletes it with everything inside. Reading doesn't report failure: a file that is
 * missing gives an empty string.
 */
#pragma once

// A fresh documents directory for one test, under the test run's temporary HOME, removed when
// the test ends, with the few file helpers the drawing-file tests share.

#include "DrawingFiles.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <unistd.h>

// Not copyable, because the destructor of either copy would delete the directory under the other.
class TestDocuments {
public:
    TestDocuments() {
        const char* home = std::getenv("HOME");
        std::string pattern =
            (std::filesystem::path(home ? home : "/tmp") / "documents-XXXXXX").string();
        // mkdtemp replaces the X's in the pattern's own buffer and creates the directory. If that
        // fails, the path stays empty.
        if (::mkdtemp(pattern.data()))
            path_ = pattern;
    }
    TestDocuments(const TestDocuments&) = delete;
    TestDocuments& operator=(const TestDocuments&) = delete;
    ~TestDocuments() {
        std::error_code ignored;
        // The overload with an error code is used so that a failed removal doesn't throw out of
        // the destructor.
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path file(std::string_view name) const { return path_ / name; }

    DrawingFiles drawingFiles() const {
        // Captures a copy of the path, not this object, so the result doesn't refer back to it.
        return DrawingFiles([path = path_] { return std::optional(path); });
    }

    void write(std::string_view name, std::string_view bytes) const {
        writePath(file(name), bytes);
    }
    static void writePath(const std::filesystem::path& path, std::string_view bytes) {
        // The stream is a temporary, so it is flushed and closed before the function returns.
        std::ofstream(path, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::string read(std::string_view name) const { return readPath(file(name)); }
    static std::string readPath(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Every name in the directory, hidden temporary files included.
    std::set<std::string> entries() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            names.insert(entry.path().filename().string());
        return names;
    }

private:
    std::filesystem::path path_;
};

// Reads a file from the fixtures folder under the directory the build defines, byte for byte.
inline std::string fixture(std::string_view name) {
    std::ifstream in(std::filesystem::path(MURVALE_TEST_DATA_DIR) / "fixtures" / name,
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
