#pragma once

// The intent record of a pair commit: which complete temporary replaces which target. It is
// written whole (or not at all) before the first rename and removed after the last, so whoever
// finds it knows that every temporary it names was complete and may finish the renames.
//
// Encoding: the line "murvale drawing pair 1", then for each replacement the temporary's name
// and the target's name, each ended by a NUL, then the line "end". Names are plain names in the
// record's own directory (not empty, not "." or "..", no '/' or NUL), a temporary's name is one
// of its target's temporaries (TemporaryFile), and the two targets differ.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PairIntent {
public:
    static constexpr std::string_view kFileName = ".drawingPair.intent";

    struct Replacement {
        std::string temporary;
        std::string target;
        friend bool operator==(const Replacement&, const Replacement&) = default;
    };

    explicit PairIntent(std::vector<Replacement> replacements);

    // Absent unless bytes are exactly a record that encoded() makes of two valid replacements.
    static std::optional<PairIntent> decode(std::string_view bytes);
    std::string encoded() const;

    // In the order of the renames.
    const std::vector<Replacement>& replacements() const { return replacements_; }

private:
    bool isValid() const;

    std::vector<Replacement> replacements_;
};
