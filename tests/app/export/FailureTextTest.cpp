// The words of every reason the layers below return: each reason has a sentence in every way it
// is told (alone, after a picture export, a video export, a save to the Pictures folder), in
// English and in every shipped language, and the sentences say what they said when the layers
// below worded them.

#include "FailureText.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>
#include <cerrno>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Reason = Failure::Reason;

// A file path, since the wordings take different parts of it: in the expected sentences below, the
// picture export names only picture.png, while the video export on a full disk names only the
// folder /home/user/Pictures/Murvale.
constexpr const char* kTarget = "/home/user/Pictures/Murvale/picture.png";
// The folder alone, the same one that holds kTarget. The album sentences name the path they are
// given as the folder, so a file path here would read wrongly.
constexpr const char* kAlbum = "/home/user/Pictures/Murvale";

// The errno a reason comes with, where one does.
int errnoOf(Reason reason) {
    switch (reason) {
    case Reason::DiskFull:
        return ENOSPC;
    case Reason::NotPermitted:
        return EACCES;
    case Reason::FolderMissing:
        return ENOENT;
    case Reason::FileExists:
        return EEXIST;
    case Reason::FolderNotMade:
        return ENOTDIR;
    case Reason::Other:
        return EIO;
    // A reason not listed above carries 0, the value for no error. A new reason that comes with a
    // system error needs its own case, or its sentence is tried without one.
    default:
        return 0;
    }
}

// Every reason, with values for whatever its sentence names.
std::vector<Failure> everyReason(const char* path) {
    std::vector<Failure> failures;
    // Walks the enum by number, so its values must run from 0 without gaps and kLastReason must
    // stay the highest; the bound is inclusive. A reason added within that range is then covered
    // by the tests with no change here.
    for (int value = 0; value <= static_cast<int>(Failure::kLastReason); ++value) {
        const auto reason = static_cast<Reason>(value);
        // All reasons get the same three details, as many as the odd-size video sentence uses.
        // There the first is the refused size and the others its neighbours: with a height of one
        // and a half times the width, 322 gives the odd 483, while 320 and 324, multiples of 4,
        // give the even 480 and 486.
        failures.push_back(Failure::because(reason,
                                            {"322 \u00d7 483", "320 \u00d7 480", "324 \u00d7 486"},
                                            errnoOf(reason))
                               .at(path));
    }
    return failures;
}

// One way of telling a failure: a label for the test output, the function that words it, and the
// kind of path that function expects.
struct Way {
    const char* name;
    QString (*words)(const Failure&);
    const char* path;
};

// Both sweeping tests run over this table, so a new way of telling needs only a row here, with a
// folder as its path if its sentences name the path as one.
const Way kWays[] = {
    {"alone", &FailureText::sentence, kTarget},
    {"a picture export", &FailureText::pictureExport, kTarget},
    {"a video export", &FailureText::videoExport, kTarget},
    {"the photo album", &FailureText::photoAlbum, kAlbum},
};

// All that each reason says, each way.
std::vector<QString> everySentence() {
    // The order is fixed, way by way and reason by reason within each, so that two calls can be
    // compared index by index. Nothing is kept between calls: each one words the failures afresh,
    // in whatever language is installed at that moment.
    std::vector<QString> sentences;
    for (const Way& way : kWays)
        for (const Failure& failure : everyReason(way.path))
            sentences.push_back(way.words(failure));
    return sentences;
}

// Matches a marker such as %1 that is still in the text because no argument replaced it, either in
// the English wording or in a translation.
const QRegularExpression kPlaceholder("%\\d");

} // namespace

TEST(FailureText, EveryReasonHasASentenceEveryWayItIsTold) {
    for (const Way& way : kWays) {
        for (const Failure& failure : everyReason(way.path)) {
            // The loops share their checks, so a failed one is told apart by this trace: the way's
            // name and the reason's number in the enum.
            SCOPED_TRACE(std::string(way.name) + ", reason " +
                         std::to_string(static_cast<int>(failure.reason())));
            const QString words = way.words(failure);
            // Catches a reason that yields nothing or only a stub; the shortest sentence expected
            // in this document, "The disk is full", has 16 characters.
            EXPECT_GT(words.size(), 10) << words.toStdString();
            EXPECT_FALSE(words.contains(kPlaceholder)) << words.toStdString();
            // A sentence: a capital, or what it names first (a path, a quoted text, a size).
            EXPECT_TRUE(words.front().isUpper() || words.front() == u'\u201c' ||
                        words.front() == u'/' || words.front().isDigit())
                << words.toStdString();
        }
    }
}

// Each of the shipped languages words every reason every way, and none stays English.
TEST(FailureText, EveryReasonIsTranslatedInEveryLanguage) {
    // Taken before any translator is installed, since this is the text the translations are
    // measured against.
    const std::vector<QString> english = everySentence();
    for (const char* language : {"de", "fr", "es", "it", "pt_BR", "pl", "nl", "ja"}) {
        SCOPED_TRACE(language);
        QTranslator translator;
        // Stops the test if a file does not load, as for "de" murvale_de.qm; going on would
        // compare English with English and report every sentence as untranslated.
        ASSERT_TRUE(translator.load(QString("murvale_%1.qm").arg(language),
                                    MURVALE_TEST_RESOURCES_DIR "/../translations"));
        QCoreApplication::installTranslator(&translator);
        const std::vector<QString> translated = everySentence();
        // Taken out before the checks, so that neither a failed assertion nor the next language,
        // nor a later test that expects English, meets this one still installed.
        QCoreApplication::removeTranslator(&translator);
        // Must end the test on a mismatch, because the loop below uses one index for both lists.
        ASSERT_EQ(translated.size(), english.size());
        for (std::size_t i = 0; i < english.size(); ++i) {
            EXPECT_FALSE(translated[i].isEmpty());
            EXPECT_FALSE(translated[i].contains(kPlaceholder)) << translated[i].toStdString();
            // Qt gives back the source text where a translation is missing, so a sentence equal to
            // the English one shows a gap in the language file.
            EXPECT_NE(translated[i], english[i]) << "left in English: " << english[i].toStdString();
        }
    }
}

// What the user reads is what the exports, the renderer, the sizes and the album said before
// the application worded it for them.
TEST(FailureText, TheSentencesSayWhatTheySaid) {
    // The defaults let a row name only what its sentence needs: most have details and no errno,
    // the taken name has an errno and no details.
    const auto because = [](Reason reason, std::vector<std::string> details = {}, int error = 0) {
        return Failure::because(reason, std::move(details), error);
    };
    struct Row {
        const char* name;
        QString words;
        QString expected;
    };
    // The sentences are worded while this table is built, so no translator may be installed by
    // then. The sizes sit at the edges of the rules: 318 is just below the least width of 320, and
    // 1921 is one more than the 1920 that a width of 1280 calls for. The rows ending in
    // "Permission denied" and "Not a directory" also need the system's error text to be in
    // English.
    const Row rows[] = {
        {"a size out of range",
         FailureText::sentence(
             because(Reason::SizeOutOfRange, {"318 \u00d7 477", "3840 \u00d7 5760"})),
         "A size of 318 \u00d7 477 is not possible: it must be from 320 \u00d7 480 to 3840 \u00d7 "
         "5760."},
        {"a size of another shape",
         FailureText::sentence(because(Reason::SizeNotBoardShape, {"1280 \u00d7 1921"})),
         "A size of 1280 \u00d7 1921 is not possible: the height must be one and a half times "
         "the width, as the board's 320 \u00d7 480."},
        {"an odd video",
         FailureText::sentence(
             because(Reason::VideoSizeOdd, {"322 \u00d7 483", "320 \u00d7 480", "324 \u00d7 486"})),
         "A video of 322 \u00d7 483 is not possible: a video needs even sides, so its width must "
         "be a multiple of 4, as 320 \u00d7 480 or 324 \u00d7 486."},
        {"no size", FailureText::sentence(because(Reason::NotASize, {"\u201c12a0\u201d"})),
         "\u201c12a0\u201d is not a size: write the width and the height in pixels with an x "
         "between them, as 1280x1920."},
        {"over the GL's limit",
         FailureText::sentence(
             because(Reason::OverGLLimit, {"320 \u00d7 1048576", "16384 \u00d7 16384"})),
         "The graphics driver cannot draw a picture of 320 \u00d7 1048576 pixels: 16384 \u00d7 "
         "16384 "
         "is its largest."},
        {"a copy not drawn whole", FailureText::sentence(because(Reason::NotDrawnWhole)),
         "The picture cannot be made: the drawing could not be drawn whole."},
        {"a picture export over a taken name",
         FailureText::pictureExport(because(Reason::FileExists, {}, EEXIST).at(kTarget)),
         "The picture \u201cpicture.png\u201d cannot be saved: a file of that name already "
         "exists."},
        {"a picture export into a locked folder",
         FailureText::pictureExport(Failure::fromErrno(EACCES).at(kTarget)),
         "The picture \u201cpicture.png\u201d cannot be saved: Permission denied."},
        {"a picture export without brushes",
         FailureText::pictureExport(because(Reason::NoBrushImage, {"glowspotHD3.png"}).at(kTarget)),
         "The picture \u201cpicture.png\u201d cannot be saved. The brush image glowspotHD3.png "
         "cannot be read."},
        {"a video on a full disk", FailureText::videoExport(Failure::fromErrno(ENOSPC).at(kTarget)),
         "The video cannot be written to /home/user/Pictures/Murvale: the disk is full."},
        {"a video into a missing folder",
         FailureText::videoExport(Failure::fromFileErrno(ENOENT).at(kTarget)),
         "The video cannot be written: the folder /home/user/Pictures/Murvale does not exist."},
        {"a video over a taken name",
         FailureText::videoExport(Failure::fromFileErrno(EEXIST).at(kTarget)),
         "/home/user/Pictures/Murvale/picture.png is already there; it is left as it is."},
        {"a video without a context",
         FailureText::videoExport(because(Reason::NoGLContext).at(kTarget)),
         "The video cannot be drawn: No OpenGL ES 1 context can be made to draw the picture in."},
        {"a video the encoder refused",
         FailureText::videoExport(because(Reason::VideoNotWritten, {"no VP9 encoder"}).at(kTarget)),
         "The video cannot be written: no VP9 encoder"},
        {"a video of another name",
         FailureText::videoExport(because(Reason::NotAVideoName).at("/tmp/replay.avi")),
         "Cannot write a video to /tmp/replay.avi: give a file name ending in .webm or .mp4."},
        {"the album on a full disk", FailureText::photoAlbum(Failure::fromErrno(ENOSPC).at(kAlbum)),
         "The disk is full"},
        {"the album's folder not made",
         FailureText::photoAlbum(because(Reason::FolderNotMade, {}, ENOTDIR).at(kAlbum)),
         "The folder /home/user/Pictures/Murvale cannot be made: Not a directory"},
        {"the album's folder locked",
         FailureText::photoAlbum(Failure::fromErrno(EACCES).at(kAlbum)),
         "The picture cannot be written to /home/user/Pictures/Murvale: Permission denied"},
        {"the album out of names",
         FailureText::photoAlbum(because(Reason::NoFreeName, {"2026-12-19 08.00.00"}).at(kAlbum)),
         "The folder /home/user/Pictures/Murvale has no free name left for 2026-12-19 08.00.00"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Compared exactly, to the last full stop: the album's sentences end without one, unlike
        // most of the others. As std::string, both texts are printed readably when they differ.
        EXPECT_EQ(row.words.toStdString(), row.expected.toStdString());
    }
}
