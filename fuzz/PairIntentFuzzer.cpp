// The drawing pair's intent record reader on arbitrary bytes: the bytes become the record of a
// documents directory that holds the pair, complete temporaries of both files, and an unrelated
// file with a temporary of its own, and the pair is read and then opened for writing. Nothing may
// bring the reader down (the sanitizers watch), and these invariants must hold:
//  - a record that decodes is exactly what encoded() makes of what it decoded to, and names two
//    different targets with one temporary of each;
//  - reading changes nothing in the directory, and finds each file as it is or as its temporary;
//  - opening for writing leaves no record behind, never touches the unrelated file or its
//    temporary, and leaves each of the pair's files as it was or as its temporary was.

#include "DrawingFiles.h"
#include "DrawingPair.h"
#include "FuzzSupport.h"
#include "PairIntent.h"
#include "TemporaryFile.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kStrokes = DrawingFiles::kDrawingFileName;
constexpr std::string_view kColours = DrawingFiles::kColorFileName;
constexpr std::string_view kPairNames[] = {kStrokes, kColours};

// What the directory holds before each input: name and bytes.
const std::map<std::string, std::string> kFiles = {
    {std::string(kStrokes), "old strokes"},  {std::string(kColours), "old colours"},
    {".drawing0File.AAAAAA", "new strokes"}, {".pathColorFile.BBBBBB", "new colours"},
    {"notes", "the user's notes"},           {".notes.CCCCCC", "not a drawing"},
};

// More than any record and file here holds.
constexpr std::size_t kMaxBytes = 1 << 16;

std::map<std::string, std::string> directoryNow() {
    std::map<std::string, std::string> now;
    for (const auto& entry : std::filesystem::directory_iterator(fuzz::documents())) {
        std::ifstream in(entry.path(), std::ios::binary);
        now[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in),
                                                 std::istreambuf_iterator<char>()};
    }
    return now;
}

void arrange(std::string_view record) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(fuzz::documents()))
        std::filesystem::remove_all(entry.path(), ignored);
    for (const auto& [name, bytes] : kFiles)
        fuzz::writeDocument(name, bytes);
    fuzz::writeDocument(PairIntent::kFileName, record);
}

void checkDecoded(std::string_view bytes) {
    const std::optional<PairIntent> intent = PairIntent::decode(bytes);
    if (!intent)
        return;
    FUZZ_CHECK(intent->encoded() == bytes);
    const auto& replacements = intent->replacements();
    FUZZ_CHECK(replacements.size() == 2);
    FUZZ_CHECK(replacements[0].target != replacements[1].target);
    for (const PairIntent::Replacement& replacement : replacements)
        FUZZ_CHECK(TemporaryFile::isTemporaryOf(replacement.temporary, replacement.target));
}

// The file as it was, or as the temporary that was to replace it.
bool isOldOrNew(const std::map<std::string, std::string>& now, const std::string& name,
                const std::string& temporary) {
    const auto found = now.find(name);
    return found != now.end() &&
           (found->second == kFiles.at(name) || found->second == kFiles.at(temporary));
}

void checkRead() {
    const std::map<std::string, std::string> before = directoryNow();
    std::error_code error;
    const auto read =
        DrawingPair::read(fuzz::documents(), kPairNames, kPairNames, kMaxBytes, error);
    FUZZ_CHECK(read && read->size() == 2);
    FUZZ_CHECK(directoryNow() == before);
    const std::string strokes = (*read)[0].bytes;
    const std::string colours = (*read)[1].bytes;
    FUZZ_CHECK(strokes == "old strokes" || strokes == "new strokes");
    FUZZ_CHECK(colours == "old colours" || colours == "new colours");
}

void checkWrite() {
    {
        std::error_code error;
        const std::optional<DrawingPair> pair =
            DrawingPair::open(fuzz::documents(), kPairNames, DrawingPair::Access::Write, error);
        FUZZ_CHECK(pair.has_value());
    }
    const std::map<std::string, std::string> now = directoryNow();
    FUZZ_CHECK(!now.contains(std::string(PairIntent::kFileName)));
    FUZZ_CHECK(now.at("notes") == kFiles.at("notes"));
    FUZZ_CHECK(now.at(".notes.CCCCCC") == kFiles.at(".notes.CCCCCC"));
    FUZZ_CHECK(isOldOrNew(now, std::string(kStrokes), ".drawing0File.AAAAAA"));
    FUZZ_CHECK(isOldOrNew(now, std::string(kColours), ".pathColorFile.BBBBBB"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkDecoded(bytes);
    arrange(bytes);
    checkRead();
    checkWrite();
    return 0;
}
