// The saver's thread writes snapshots in order, never an older one over a newer one, keeps the
// drawing in the files before a save marked to keep first, and owes a failed keep until it works.

#include "DrawingSaver.h"

#include "DrawingVersions.h"
#include "TestDocuments.h"

#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <vector>

namespace {

// Strokes and pens both depend on k, so a test can tell from either file which version was written
// last.
DrawingSnapshot version(int k) {
    return DrawingSnapshot(DrawingVersions::paths(k), DrawingVersions::colors(k));
}

// Holds the saver's thread in its first completion until released, so that the test can line up
// snapshots behind it; records every outcome.
class HeldCompletions {
public:
    // The returned function captures this, so the object has to outlive the saver that calls it.
    // The tests declare it before the saver for that reason.
    DrawingSaver::Completion completion() {
        return [this](const DrawingSaver::Outcome& outcome) {
            std::unique_lock lock(mutex_);
            outcomes_.push_back(outcome);
            changed_.notify_all();
            // The wait gives up the mutex while it blocks, so the test thread can still read the
            // outcomes. Once released_ is set, later completions pass straight through.
            changed_.wait(lock, [&] { return released_; });
        };
    }
    // On return the first write is over and the saver's thread is held in its completion, so
    // snapshots saved next have to queue. The predicate also covers a completion that came before
    // this call.
    void waitForFirst() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return !outcomes_.empty(); });
    }
    void release() {
        {
            const std::lock_guard lock(mutex_);
            released_ = true;
        }
        changed_.notify_all();
    }
    std::vector<DrawingSaver::Outcome> outcomes() {
        const std::lock_guard lock(mutex_);
        return outcomes_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<DrawingSaver::Outcome> outcomes_;
    // Never goes back to false, so one release lets through all later completions too.
    bool released_ = false;
};

std::vector<std::uint64_t> generations(const std::vector<DrawingSaver::Outcome>& outcomes) {
    std::vector<std::uint64_t> result;
    for (const auto& outcome : outcomes)
        result.push_back(outcome.generation);
    return result;
}

StrokeRecord filesRecord(const DrawingFiles& files) {
    StrokeRecord record;
    files.loadDrawingFromFile(record, DrawingFiles::kDrawingFileName);
    return record;
}

// The folder is missing until something is kept, and one test puts a plain file in its place; both
// give an empty list, where directory_iterator would throw. The order of entries is unspecified,
// so callers use the count or a sole entry.
std::vector<std::filesystem::path> keptFolders(const TestDocuments& documents) {
    std::vector<std::filesystem::path> folders;
    const auto drawings = documents.file("drawings");
    if (std::filesystem::is_directory(drawings))
        for (const auto& entry : std::filesystem::directory_iterator(drawings))
            folders.push_back(entry.path());
    return folders;
}

} // namespace

TEST(DrawingSaverTest, WritesInOrderAndDropsOnlyWaitingSnapshotsForNewerOnes) {
    const TestDocuments documents;
    HeldCompletions held;
    {
        DrawingSaver saver(documents.drawingFiles(), "drawing0File", held.completion());
        saver.save(version(1));
        // Without this wait, snapshot 1 could still be queued when snapshot 2 arrives and be
        // dropped for it, and generation 1 would be missing below.
        held.waitForFirst();
        for (int k = 2; k <= 30; ++k)
            saver.save(version(k));
        held.release();
        saver.waitForPending();
        EXPECT_EQ(filesRecord(documents.drawingFiles()).newPathArray, DrawingVersions::paths(30));
    }
    // Generations count the calls to save, not the writes: version(30) is the 30th call and keeps
    // number 30 although it is the second write.
    EXPECT_EQ(generations(held.outcomes()), (std::vector<std::uint64_t>{1, 30}))
        << "the 28 snapshots that waited behind the first were out of date";
    for (const auto& outcome : held.outcomes())
        EXPECT_TRUE(outcome.save.is(Saved::Both));
}

TEST(DrawingSaverTest, SaveAndWaitReturnsItsOwnWriteAndTheDestructorFinishesTheRest) {
    const TestDocuments documents;
    {
        DrawingSaver saver(documents.drawingFiles(), "drawing0File", {});
        saver.save(version(3));
        // This is the second save, so its generation is 2 whether version(3) was written first or
        // dropped while it waited.
        const DrawingSaver::Outcome outcome = saver.saveAndWait(version(5));
        EXPECT_EQ(outcome.generation, 2u);
        EXPECT_TRUE(outcome.save.is(Saved::Both));
        EXPECT_EQ(filesRecord(documents.drawingFiles()).newPathColorArray,
                  DrawingVersions::colors(5));
        EXPECT_TRUE(saver.saveAndWait(DrawingSnapshot()).save.is(Saved::NothingToSave));
        // Nothing waits for this one, so it reaches the files only if the destructor at the end of
        // the scope writes it.
        saver.save(version(7));
    }
    EXPECT_EQ(filesRecord(documents.drawingFiles()).newPathArray, DrawingVersions::paths(7));
}

TEST(DrawingSaverTest, AKeepMarksABoundaryThatNoLaterSnapshotCrosses) {
    const TestDocuments documents;
    // Gives the saver a readable drawing to start from, so the keep marked below is the only one
    // expected.
    documents.drawingFiles().saveDrawing(version(2), "drawing0File");
    HeldCompletions held;
    {
        DrawingSaver saver(documents.drawingFiles(), "drawing0File", held.completion());
        saver.save(version(3)); // the old drawing grows
        held.waitForFirst();
        saver.save(version(4));                            // its last change, before a clear
        saver.save(version(1), DrawingSaver::Keep::First); // the new drawing's first stroke
        saver.save(version(2));
        // Same content as version(1), so the drawing shrinks from two strokes to one without a
        // mark; that alone must not cause another keep.
        saver.save(DrawingSnapshot(DrawingVersions::paths(1), DrawingVersions::colors(1)));
        held.release();
    }
    // Generation 2 stays because the marked save comes after it, and 3 stays because it carries
    // the mark. Only 4 is dropped, for 5, as both lie on the same side of the boundary.
    EXPECT_EQ(generations(held.outcomes()), (std::vector<std::uint64_t>{1, 2, 3, 5}));
    const auto folders = keptFolders(documents);
    ASSERT_EQ(folders.size(), 1u) << "only the old drawing is kept, once";
    StrokeRecord kept;
    // A kept folder uses the same file names as the documents folder, so an ordinary DrawingFiles
    // pointed at it can read the drawing back.
    DrawingFiles([folder = folders[0]] {
        return std::optional(folder);
    }).loadDrawingFromFile(kept, DrawingFiles::kDrawingFileName);
    EXPECT_EQ(kept.newPathArray, DrawingVersions::paths(4)) << "with its last change in it";
    EXPECT_EQ(kept.newPathColorArray, DrawingVersions::colors(4));
    EXPECT_EQ(filesRecord(documents.drawingFiles()).newPathArray, DrawingVersions::paths(1));
}

TEST(DrawingSaverTest, AFailedKeepWritesNothingAndIsOwedUntilItWorks) {
    const TestDocuments documents;
    documents.drawingFiles().saveDrawing(version(6), "drawing0File");
    // A plain file of that name stops the folder from being created, even for root, which a
    // restrictive file mode would not.
    documents.write("drawings", "a file where the folder of kept drawings goes");
    DrawingSaver saver(documents.drawingFiles(), "drawing0File", {});

    const DrawingSaver::Outcome first = saver.saveAndWait(version(1), DrawingSaver::Keep::First);
    ASSERT_TRUE(first.keep);
    EXPECT_TRUE(first.keep->failed());
    EXPECT_TRUE(first.save.failed());
    // No keep is asked for here, so the failure can only come from the one still owed from the
    // first save.
    const DrawingSaver::Outcome second = saver.saveAndWait(version(2));
    EXPECT_TRUE(second.save.failed()) << "the keep is still owed";
    // Had either save gone through, version 6 would be lost without a copy.
    EXPECT_EQ(filesRecord(documents.drawingFiles()).newPathArray, DrawingVersions::paths(6));

    std::filesystem::remove(documents.file("drawings"));
    // Again without a mark: the saver retries the owed keep by itself, then writes version 3.
    const DrawingSaver::Outcome third = saver.saveAndWait(version(3));
    ASSERT_TRUE(third.keep);
    EXPECT_TRUE(isKept(*third.keep));
    EXPECT_TRUE(third.save.is(Saved::Both));
    EXPECT_EQ(keptFolders(documents).size(), 1u);
    EXPECT_FALSE(saver.saveAndWait(version(4)).keep) << "nothing is owed any more";
}
