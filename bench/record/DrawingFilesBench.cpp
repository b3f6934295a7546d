// Saving and loading a 2,000-stroke, 100-point drawing through DrawingFiles, next to what libplist
// alone costs for the same two arrays: plist_to_xml plus writing and flushing the files, and
// reading the files plus plist_from_xml. DrawingFiles should add at most 30 % to either.
//
// The save of the pair as one version (intent record, lock, two renames) next to two plain
// crash-safe writes of the same files, for that drawing and for a small one of 10 strokes of 50
// points. The UI thread's share of an autosave (snapshot and hand-over) next to a whole save made
// on the UI thread. Repetitions run interleaved in random order, so that drift of the disk or the
// machine during the run touches every benchmark alike.

#include "DrawingFiles.h"
#include "DrawingSaver.h"
#include "PlistCodec.h"
#include "WholeFile.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <plist/plist.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct PlistFree {
    void operator()(void* node) const { plist_free(node); }
};
using PlistNode = std::unique_ptr<void, PlistFree>;

// The same drawing plistlib_peer.py builds, with its 2,000 strokes of 100 points.
StrokeRecord drawing(int strokes = 2000, int pointsPerStroke = 100) {
    StrokeRecord record;
    record.newPathArray.emplace();
    record.newPathColorArray.emplace();
    for (int stroke = 0; stroke < strokes; ++stroke) {
        std::vector<Point> points;
        for (int i = 0; i < pointsPerStroke; ++i)
            points.push_back(
                {static_cast<float>((stroke * 7 + i * 13) % 320) + 0.125f * static_cast<float>(i),
                 static_cast<float>((stroke * 11 + i * 3) % 480) +
                     1.0f / static_cast<float>(i + 1)});
        record.newPathArray->push_back(StrokeBytes::fromPoints(points));
        record.newPathColorArray->push_back(1 + stroke % 8);
    }
    return record;
}

// A documents directory of the benchmark's own, removed at exit.
class BenchDocuments {
public:
    BenchDocuments() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "murvale-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~BenchDocuments() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }
    DrawingFiles files() const {
        return DrawingFiles([path = path_] { return std::optional(path); });
    }

private:
    std::filesystem::path path_;
};

const BenchDocuments& documents() {
    static const BenchDocuments instance;
    return instance;
}

const StrokeRecord& record() {
    static const StrokeRecord instance = drawing();
    return instance;
}

// The drawing of the benchmark's arguments: 2,000 strokes of 100 points, or 10 of 50.
const StrokeRecord& recordOfSize(const benchmark::State& state) {
    static const StrokeRecord small = drawing(10, 50);
    return state.range(0) == 2000 ? record() : small;
}

PlistNode pathArray() {
    PlistNode root(plist_new_array());
    for (const StrokeBytes& stroke : *record().newPathArray)
        plist_array_append_item(root.get(),
                                plist_new_data(reinterpret_cast<const char*>(stroke.bytes().data()),
                                               stroke.byteCount()));
    return root;
}

PlistNode colorArray() {
    PlistNode root(plist_new_array());
    for (const std::int32_t pen : *record().newPathColorArray)
        plist_array_append_item(root.get(), plist_new_uint(static_cast<std::uint64_t>(pen)));
    return root;
}

// The flushes a crash-safe write needs whoever makes the bytes: temporary file, write, fsync,
// rename, directory fsync.
void flushToFile(const std::filesystem::path& target, const char* bytes, std::size_t size) {
    std::string temporary = target.string() + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0 || ::write(fd, bytes, size) != static_cast<ssize_t>(size) || ::fsync(fd) != 0)
        std::abort();
    ::close(fd);
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        std::abort();
    const int directory = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    ::fsync(directory);
    ::close(directory);
}

void serialiseAndFlush(plist_t root, const std::filesystem::path& target) {
    char* xml = nullptr;
    std::uint32_t length = 0;
    plist_to_xml(root, &xml, &length);
    flushToFile(target, xml, length);
    plist_to_xml_free(xml);
}

// One read of the whole file into a buffer of its size.
std::string readFile(const std::filesystem::path& path) {
    std::string bytes(std::filesystem::file_size(path), '\0');
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0 || ::read(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        std::abort();
    ::close(fd);
    return bytes;
}

PlistNode parse(const std::string& xml) {
    plist_t root = nullptr;
    plist_from_xml(xml.data(), static_cast<std::uint32_t>(xml.size()), &root);
    return PlistNode(root);
}

void BM_DrawingFilesSave(benchmark::State& state) {
    const DrawingFiles files = documents().files();
    for (auto _ : state)
        files.saveDrawingToFile(record(), DrawingFiles::kDrawingFileName);
}

void BM_LibplistSerialiseAndFlush(benchmark::State& state) {
    const PlistNode paths = pathArray();
    const PlistNode colors = colorArray();
    const std::filesystem::path& directory = documents().path();
    for (auto _ : state) {
        serialiseAndFlush(paths.get(), directory / "libplistDrawing");
        serialiseAndFlush(colors.get(), directory / "libplistColors");
    }
}

void BM_DrawingFilesLoad(benchmark::State& state) {
    const DrawingFiles files = documents().files();
    files.saveDrawingToFile(record(), DrawingFiles::kDrawingFileName);
    for (auto _ : state) {
        StrokeRecord loaded;
        files.loadDrawingFromFile(loaded, DrawingFiles::kDrawingFileName);
        benchmark::DoNotOptimize(loaded.newPathArray->size());
    }
}

void BM_LibplistReadAndParse(benchmark::State& state) {
    const std::filesystem::path& directory = documents().path();
    documents().files().saveDrawingToFile(record(), DrawingFiles::kDrawingFileName);
    for (auto _ : state) {
        const PlistNode paths = parse(readFile(directory / "drawing0File"));
        const PlistNode colors = parse(readFile(directory / "pathColorFile"));
        benchmark::DoNotOptimize(plist_array_get_size(paths.get()));
        benchmark::DoNotOptimize(plist_array_get_size(colors.get()));
    }
}

// Without the files, for a view of where the time goes.
void BM_LibplistSerialiseOnly(benchmark::State& state) {
    const PlistNode paths = pathArray();
    for (auto _ : state) {
        char* xml = nullptr;
        std::uint32_t length = 0;
        plist_to_xml(paths.get(), &xml, &length);
        benchmark::DoNotOptimize(xml);
        plist_to_xml_free(xml);
    }
}

void BM_LibplistParseOnly(benchmark::State& state) {
    documents().files().saveDrawingToFile(record(), DrawingFiles::kDrawingFileName);
    const std::string xml = readFile(documents().path() / "drawing0File");
    for (auto _ : state)
        benchmark::DoNotOptimize(parse(xml));
}

// The pair as one version, serialising included.
void BM_PairSave(benchmark::State& state) {
    const DrawingFiles files = documents().files();
    const StrokeRecord& saved = recordOfSize(state);
    for (auto _ : state)
        if (!files.saveDrawingToFile(saved, DrawingFiles::kDrawingFileName).is(Saved::Both))
            state.SkipWithError("the save failed");
}

// What a save did before: the same serialising, then each file on its own crash-safely (temporary,
// fsync, rename, directory fsync), one after the other.
void BM_TwoPlainWrites(benchmark::State& state) {
    const StrokeRecord& saved = recordOfSize(state);
    const std::filesystem::path& directory = documents().path();
    for (auto _ : state) {
        const std::optional<PlistCodec::Xml> strokes = PlistCodec::toXml(*saved.newPathArray);
        const std::optional<PlistCodec::Xml> pens = PlistCodec::toXml(*saved.newPathColorArray);
        if (!strokes || !pens || WholeFile::write(directory / "plainDrawing", strokes->text()) ||
            WholeFile::write(directory / "plainColors", pens->text()))
            state.SkipWithError("a write failed");
    }
}

// What the UI thread pays per finished stroke for autosave: a snapshot of the record (stroke
// handles and pens, no stroke bytes) handed to the writer, whose thread writes on meanwhile.
void BM_AutosaveHandOver(benchmark::State& state) {
    const StrokeRecord& drawn = recordOfSize(state);
    DrawingSaver saver(documents().files(), "autosaveDrawing", {});
    for (auto _ : state)
        saver.save(DrawingSnapshot(drawn));
    saver.waitForPending(); // after the timed loop: the writes are not the UI thread's
}

// What the UI thread paid for the same save before: all of it, in place.
void BM_SaveOnTheUiThread(benchmark::State& state) {
    const DrawingFiles files = documents().files();
    const StrokeRecord& drawn = recordOfSize(state);
    for (auto _ : state)
        if (!files.saveDrawing(DrawingSnapshot(drawn), "uiDrawing").is(Saved::Both))
            state.SkipWithError("the save failed");
}

constexpr int kRepetitions = 5;

BENCHMARK(BM_AutosaveHandOver)
    ->ArgNames({"strokes", "points"})
    ->Args({2000, 100})
    ->Args({10, 50})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(kRepetitions);
BENCHMARK(BM_SaveOnTheUiThread)
    ->ArgNames({"strokes", "points"})
    ->Args({2000, 100})
    ->Args({10, 50})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(kRepetitions);

BENCHMARK(BM_PairSave)
    ->ArgNames({"strokes", "points"})
    ->Args({2000, 100})
    ->Args({10, 50})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(kRepetitions);
BENCHMARK(BM_TwoPlainWrites)
    ->ArgNames({"strokes", "points"})
    ->Args({2000, 100})
    ->Args({10, 50})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(kRepetitions);

BENCHMARK(BM_DrawingFilesSave)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(kRepetitions);
BENCHMARK(BM_LibplistSerialiseAndFlush)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(kRepetitions);
BENCHMARK(BM_DrawingFilesLoad)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(kRepetitions);
BENCHMARK(BM_LibplistReadAndParse)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(kRepetitions);
BENCHMARK(BM_LibplistSerialiseOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibplistParseOnly)->Unit(benchmark::kMillisecond);

} // namespace
