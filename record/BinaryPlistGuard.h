#pragma once

// Walks the object graph of a binary property list ("bplist00") before libplist 2.2 reads it.
// libplist recurses once per nesting level and copies a shared object out once per reference, so
// a small file can overflow its stack or ask for gigabytes; such files are refused here. Objects
// are located exactly as libplist locates them; a file whose graph cannot be followed is refused.

#include "PlistLimits.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

class BinaryPlistGuard {
public:
    struct Result {
        PlistVerdict verdict = PlistVerdict::Unparsable;
        // The deepest nesting of arrays and dictionaries, the root counting as one.
        std::size_t depth = 0;
        // The nodes libplist will make once shared objects are copied out.
        std::uint64_t elements = 0;
    };

    static Result check(std::string_view bytes);

private:
    struct Trailer {
        std::uint8_t offsetSize = 0;
        std::uint8_t refSize = 0;
        std::uint64_t objectCount = 0;
        std::uint64_t rootIndex = 0;
        std::uint64_t tableOffset = 0;
    };
    // One object as libplist reads it: its own cost and, for containers, its references.
    struct Object {
        bool isContainer = false;
        std::uint64_t payloadBytes = 0;
        std::uint64_t refsOffset = 0;
        std::uint64_t refCount = 0;
    };
    // Totals of an object with everything below it.
    struct Cost {
        std::uint64_t elements = 0;
        std::uint64_t bytes = 0;
        std::size_t depth = 0;
    };
    struct Frame {
        std::uint64_t index = 0;
        Object object;
        std::uint64_t nextRef = 0;
        Cost cost;
    };

    BinaryPlistGuard(std::string_view bytes, const Trailer& trailer);

    static std::optional<Trailer> readTrailer(std::string_view bytes);
    std::optional<Object> objectAt(std::uint64_t index) const;
    std::optional<Object> sizedObject(std::uint8_t type, std::uint64_t at,
                                      std::uint64_t size) const;
    bool fits(std::uint64_t at, std::uint64_t size) const;

    Result run();
    PlistVerdict enter(std::uint64_t index);
    PlistVerdict add(Cost& total, const Cost& part) const;

    std::string_view bytes_;
    Trailer trailer_;
    std::vector<Frame> path_;
    std::unordered_map<std::uint64_t, Cost> done_;
};
