// Two arbitrary files as the drawing file and the colour file, loaded by a real board (Qt's
// offscreen platform, EGL surfaceless, Mesa) and replayed with the glow passes on a manual run
// loop to the end, then undone a few strokes and reset. Nothing may bring the board down (the
// sanitizers watch), and the replay must take exactly one run-loop step per stroke and end.
//
// The input's last two bytes (little-endian) give the drawing file's length, the byte before
// them steers the run (see Control); the drawing file is the input's first bytes, the colour
// file what lies between it and the control byte. fuzz/make_corpus.py writes seeds this way.

#include "Bundle.h"
#include "DrawingFiles.h"
#include "FuzzSupport.h"
#include "ImageCache.h"
#include "ManualRunLoop.h"
#include "PaintingView.h"
#include "SpriteBuffer.h"
#include "StrokeRecord.h"

#include <QApplication>
#include <QByteArray>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <memory>
#include <optional>
#include <string>

namespace {

// A replay takes one run-loop step per stroke by design, and a pass over one stroke may lay out
// PaintingView::kMaxSpritesPerStrokePass sprites, so a drawing of many long strokes takes long by
// design too. To keep an input to about a second, only the oldest strokes that fit both bounds
// are replayed (the sprites of one stroke that uses up its whole budget, at most); the newer ones
// are dropped from the record first, as undo drops them.
constexpr std::size_t kMaxStrokes = 512;
constexpr std::size_t kMaxSpritesPerPass = PaintingView::kMaxSpritesPerStrokePass;

struct Fixture {
    ManualRunLoop runLoop;
    Bundle bundle = Bundle::mainBundle();
    ImageCache images{bundle};
    std::unique_ptr<PaintingView> board;
};

// Made once per process and never destroyed: tearing down Qt and Mesa at exit is not under test.
Fixture* fixture = nullptr;

// What the control byte asks for besides the load, the replay and the reset.
struct Control {
    explicit Control(std::uint8_t bits)
        : undos(bits & 0x3u), restartAfter((bits >> 2) & 0xFu), restart((bits & 0x40u) != 0) {}

    unsigned undos;        // undoLastStroke calls after the replay, 0 to 3
    unsigned restartAfter; // replay steps before a restart
    bool restart;          // cancel the replay after restartAfter steps and start it again
};

void setDefault(const char* name, const QByteArray& value) {
    if (qEnvironmentVariableIsEmpty(name))
        qputenv(name, value);
}

// The sprites one pass over the stroke lays out, counted as the board counts them.
std::size_t passCost(const StrokeBytes& stroke) {
    static SpriteBuffer scratch;
    std::size_t budget = PaintingView::kMaxSpritesPerStrokePass;
    const std::size_t count = stroke.pointCount();
    for (std::size_t i = 0; i + 1 < count && budget > 0; ++i)
        budget -= std::max<std::size_t>(
            1, scratch.layOutSegment(stroke.pointAt(i), stroke.pointAt(i + 1), budget));
    return PaintingView::kMaxSpritesPerStrokePass - budget;
}

// Drops the newest strokes until the rest fit kMaxStrokes and kMaxSpritesPerPass.
void keepOldestThatFit(StrokeRecord& record) {
    if (!record.newPathArray)
        return;
    const PathList& paths = *record.newPathArray;
    std::size_t kept = 0;
    std::size_t sprites = 0;
    for (auto stroke = paths.rbegin(); stroke != paths.rend() && kept < kMaxStrokes; ++stroke) {
        sprites += passCost(*stroke);
        if (sprites > kMaxSpritesPerPass)
            break;
        ++kept;
    }
    while (paths.size() > kept)
        record.removeNewest();
}

// Runs the replay to its end; it must take exactly one step per stroke.
void replayToTheEnd(Fixture& f, std::size_t strokes) {
    std::size_t steps = 0;
    while (f.board->isReplaying() && steps <= strokes) {
        FUZZ_CHECK(f.runLoop.runNext());
        ++steps;
    }
    FUZZ_CHECK(!f.board->isReplaying());
    FUZZ_CHECK(steps == strokes);
    FUZZ_CHECK(f.board->replayPathArray().empty());
    FUZZ_CHECK(f.runLoop.pendingCallCount(f.board.get()) == 0);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setDefault("QT_QPA_PLATFORM", "offscreen");
    setDefault("EGL_PLATFORM", "surfaceless");
    setDefault("MURVALE_RESOURCES", MURVALE_FUZZ_RESOURCES_DIR);
    // QApplication keeps a reference to its argc for the whole run.
    static int qtArgc = 1;
    static char* qtArgv[] = {*argc > 0 ? (*argv)[0] : const_cast<char*>("murvale_fuzz_replay"),
                             nullptr};
    new QApplication(qtArgc, qtArgv);

    fixture = new Fixture;
    const auto documents = fuzz::documents();
    fixture->board = PaintingView::initWithCoder(
        {&fixture->runLoop, &fixture->bundle, &fixture->images, {}, [documents] {
             return std::optional(documents);
         }});
    FUZZ_CHECK(fixture->board);
    fixture->board->storeUserPenIndex(2);
    fixture->board->setPen(2);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    const auto drawingLength = provider.ConsumeIntegral<std::uint16_t>();
    const Control control(provider.ConsumeIntegral<std::uint8_t>());
    const std::string drawing = provider.ConsumeBytesAsString(drawingLength);
    const std::string colours = provider.ConsumeRemainingBytesAsString();
    fuzz::writeDocument(DrawingFiles::kDrawingFileName, drawing);
    fuzz::writeDocument(DrawingFiles::kColorFileName, colours);

    Fixture& f = *fixture;
    PaintingView& board = *f.board;
    board.loadDrawingFromFile(DrawingFiles::kDrawingFileName);
    keepOldestThatFit(board.record());
    const std::size_t strokes =
        board.record().newPathArray ? board.record().newPathArray->size() : 0;

    board.redrawNewPath();
    FUZZ_CHECK(board.isReplaying() == (strokes > 0));
    if (control.restart) {
        for (unsigned i = 0; i < control.restartAfter && board.isReplaying(); ++i)
            FUZZ_CHECK(f.runLoop.runNext());
        board.cancelReplay();
        FUZZ_CHECK(!board.isReplaying());
        FUZZ_CHECK(f.runLoop.pendingCallCount(&board) == 0);
        board.redrawNewPath();
    }
    replayToTheEnd(f, strokes);
    FUZZ_CHECK(!board.record().newPathArray || board.record().newPathArray->size() == strokes);
    FUZZ_CHECK(board.penIndex() == board.storedPenIndex() || strokes == 0);

    const std::optional<PathList> pathsBeforeUndo = board.record().newPathArray;
    const std::optional<ColorList> coloursBeforeUndo = board.record().newPathColorArray;
    for (unsigned i = 0; i < control.undos; ++i) {
        const std::size_t before =
            board.record().newPathArray ? board.record().newPathArray->size() : 0;
        board.undoLastStroke();
        const std::size_t after =
            board.record().newPathArray ? board.record().newPathArray->size() : 0;
        FUZZ_CHECK(after == (before > 0 ? before - 1 : 0));
    }

    // Redo puts every undone stroke back with its colour entry, newest undone first.
    for (std::size_t undone = board.redoList().size(); undone > 0; --undone)
        board.redoLastUndo();
    FUZZ_CHECK(board.redoList().isEmpty());
    FUZZ_CHECK(board.record().newPathArray == pathsBeforeUndo);
    FUZZ_CHECK(board.record().newPathColorArray == coloursBeforeUndo);

    // Back to the state every input starts from: no drawing, no colours, the user's pen.
    board.forgetUndoHistory();
    board.resetnewPathArray();
    board.record().newPathColorArray.reset();
    board.cancelReplay();
    board.setPen(board.storedPenIndex());
    return 0;
}
