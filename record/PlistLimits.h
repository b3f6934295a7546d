#pragma once

// What reading one drawing file may cost. Files past these bounds are refused before libplist
// sees them: libplist 2.2 recurses once per nesting level, expands shared binary objects and
// unescapes XML entities in quadratic time.

#include <cstddef>
#include <cstdint>

struct PlistLimits {
    static constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;
    // Arrays and dictionaries inside one another, the root array counting as one.
    static constexpr std::size_t kMaxDepth = 256;
    // Nodes libplist would make, the root included.
    static constexpr std::size_t kMaxElements = std::size_t{1} << 20;
    // Payload bytes libplist would allocate once shared binary objects are copied out.
    static constexpr std::uint64_t kMaxExpandedBytes = std::uint64_t{128} << 20;
    // Bytes libplist would move while unescaping entities in strings and keys.
    static constexpr std::uint64_t kMaxEntityWork = std::uint64_t{1} << 30;
};

// What a guard says about a file's bytes before they are parsed.
enum class PlistVerdict {
    Accepted,
    Unparsable,
    TooLarge,
    TooDeep,
    TooManyElements,
    TooCostly,
};
