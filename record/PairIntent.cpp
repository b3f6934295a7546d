/*
 * Turns the two renames of a commit into the bytes of a record and back. decode() checks both
 * ends, takes the names in pairs and then applies isValid(), so a truncated record yields nothing
 * rather than half a commit. The constructor and encoded() check nothing, so whoever builds a
 * record must supply names that decode() will accept.
 */
#include "PairIntent.h"

#include "TemporaryFile.h"

#include <utility>

namespace {

constexpr std::string_view kHeader = "murvale drawing pair 1\n";
constexpr std::string_view kTrailer = "end\n";
constexpr std::size_t kReplacements = 2;

bool isPlainName(std::string_view name) {
    // The length is given because the set holds a NUL, at which a plain literal would end.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

// The text up to the next NUL, which is consumed; absent when there is no NUL.
std::optional<std::string> takeName(std::string_view& rest) {
    const std::size_t end = rest.find('\0');
    if (end == std::string_view::npos)
        return std::nullopt;
    std::string name(rest.substr(0, end));
    rest.remove_prefix(end + 1);
    return name;
}

} // namespace

PairIntent::PairIntent(std::vector<Replacement> replacements)
    : replacements_(std::move(replacements)) {}

std::optional<PairIntent> PairIntent::decode(std::string_view bytes) {
    if (!bytes.starts_with(kHeader) || !bytes.ends_with(kTrailer))
        return std::nullopt;
    std::string_view rest = bytes.substr(kHeader.size(), bytes.size() - kHeader.size());
    std::vector<Replacement> replacements;
    // Stops after a third pair at most: that is enough for isValid() to refuse the count, however
    // long the record is.
    while (rest.size() > kTrailer.size() && replacements.size() <= kReplacements) {
        std::optional<std::string> temporary = takeName(rest);
        std::optional<std::string> target = takeName(rest);
        if (!temporary || !target)
            return std::nullopt;
        replacements.push_back({std::move(*temporary), std::move(*target)});
    }
    PairIntent intent(std::move(replacements));
    if (rest != kTrailer || !intent.isValid())
        return std::nullopt;
    return intent;
}

std::string PairIntent::encoded() const {
    std::string bytes(kHeader);
    for (const Replacement& replacement : replacements_)
        bytes.append(replacement.temporary)
            .append(1, '\0')
            .append(replacement.target)
            .append(1, '\0');
    return bytes.append(kTrailer);
}

bool PairIntent::isValid() const {
    // With equal targets the second rename would replace the file the first had just put in place.
    if (replacements_.size() != kReplacements || replacements_[0].target == replacements_[1].target)
        return false;
    for (const Replacement& replacement : replacements_)
        if (!isPlainName(replacement.target) ||
            !TemporaryFile::isTemporaryOf(replacement.temporary, replacement.target) ||
            !isPlainName(replacement.temporary))
            return false;
    return true;
}
