/*
 * Turns a Failure into a sentence by switching on its reason and filling in its path, details and
 * errno text. Helpers that know only some reasons return an empty string for the rest, which
 * callers take as the cue to try the next wording. The general sentence asks the size and renderer
 * helpers first, then words the remaining reasons itself. The picture, video and album entry
 * points reword what reads differently in their setting and leave the other reasons to the general
 * sentence.
 */
#include "FailureText.h"

#include "ExportSize.h"

#include <QFile>
#include <QFileInfo>
#include <system_error>

namespace {

using Reason = Failure::Reason;

// What the system says of the errno, in its own words.
QString systemWords(const Failure& failure) {
    return QString::fromStdString(
        std::error_code(failure.error(), std::system_category()).message());
}

QString detail(const Failure& failure, std::size_t index) {
    return QString::fromStdString(failure.detail(index));
}

// The path is decoded with Qt's file name encoding, so that names with accents or other scripts
// read as they do elsewhere in Qt.
QString pathOf(const Failure& failure) {
    return QFile::decodeName(failure.path().c_str());
}

QString quotedName(const Failure& failure) {
    return QStringLiteral("\u201c%1\u201d").arg(QFileInfo(pathOf(failure)).fileName());
}

// The folder a failed file was to go into.
QString folderOf(const Failure& failure) {
    // /home/a/clip.webm gives /home/a. An empty parent would leave a gap in the sentence, so the
    // current folder stands in for it.
    const QString parent = QFileInfo(pathOf(failure)).path();
    return parent.isEmpty() ? QStringLiteral(".") : parent;
}

QString sizeText(QSize size) {
    return QString::fromStdString(ExportSize::text(size));
}

// The reasons for which a picture export quotes the system's words. FileExists is left out because
// clause() words it.
bool isErrnoReason(Reason reason) {
    return reason == Reason::DiskFull || reason == Reason::NotPermitted ||
           reason == Reason::FolderMissing || reason == Reason::Other;
}

} // namespace

// Empty means the reason is not about a size. A new size reason needs a case here, or sentence()
// tells it as a file that cannot be written.
QString FailureText::sizeSentence(const Failure& failure) {
    switch (failure.reason()) {
    case Reason::SizeOutOfRange:
        return tr("A size of %1 is not possible: it must be from %2 to %3.")
            .arg(detail(failure, 0), sizeText(ExportSize::kMinimum), detail(failure, 1));
    case Reason::SizeNotBoardShape:
        return tr("A size of %1 is not possible: the height must be one and a half times the "
                  "width, as the board's %2.")
            .arg(detail(failure, 0), sizeText(ExportSize::kMinimum));
    // The height is one and a half times the width, so an even width is not enough: 642 gives 963,
    // which is odd, while 644 gives 966.
    case Reason::VideoSizeOdd:
        return tr("A video of %1 is not possible: a video needs even sides, so its width must be "
                  "a multiple of 4, as %2 or %3.")
            .arg(detail(failure, 0), detail(failure, 1), detail(failure, 2));
    case Reason::NotASize:
        return tr("%1 is not a size: write the width and the height in pixels with an x between "
                  "them, as 1280x1920.")
            .arg(detail(failure, 0));
    default:
        return {};
    }
}

QString FailureText::rendererSentence(const Failure& failure) {
    switch (failure.reason()) {
    case Reason::NoPixels:
        return tr("A picture of no pixels cannot be drawn.");
    case Reason::NoGLContext:
        return tr("No OpenGL ES 1 context can be made to draw the picture in.");
    case Reason::GLContextUnusable:
        return tr("The OpenGL ES 1 context to draw the picture in cannot be used.");
    case Reason::OverGLLimit:
        return tr("The graphics driver cannot draw a picture of %1 pixels: %2 is its largest.")
            .arg(detail(failure, 0), detail(failure, 1));
    case Reason::NoGLMemory:
        return tr("The graphics driver has no memory for a picture of %1 pixels.")
            .arg(detail(failure, 0));
    case Reason::NoBrushImage:
        return tr("The brush image %1 cannot be read.").arg(detail(failure, 0));
    default:
        return {};
    }
}

// Written without a capital or a full stop, since it goes after a colon in sentences that bring
// the opening and the stop themselves.
QString FailureText::clause(const Failure& failure) {
    switch (failure.reason()) {
    case Reason::FileExists:
        return tr("a file of that name already exists");
    case Reason::NotEncoded:
        return tr("it could not be encoded as PNG");
    case Reason::NotDrawnWhole:
        return tr("the drawing could not be drawn whole");
    case Reason::NotReadBack:
        return tr("the finished picture could not be read back");
    default:
        return {};
    }
}

QString FailureText::sentence(const Failure& failure) {
    // Both helpers must be asked before the switch: their reasons have no case below and would
    // reach the default, which blames a file and an errno.
    if (QString size = sizeSentence(failure); !size.isEmpty())
        return size;
    if (QString renderer = rendererSentence(failure); !renderer.isEmpty())
        return renderer;
    switch (failure.reason()) {
    case Reason::NoDocumentsDirectory:
        return tr("The folder for the drawings of Murvale cannot be found or made.");
    case Reason::DiskFull:
        return tr("The disk is full");
    case Reason::NotPermitted:
        return tr("Murvale may not write to %1.").arg(pathOf(failure));
    case Reason::FolderMissing:
        return tr("The folder for %1 does not exist.").arg(pathOf(failure));
    case Reason::FileExists:
        return tr("%1 is already there; it is left as it is.").arg(pathOf(failure));
    case Reason::FolderNotMade:
        return tr("The folder %1 cannot be made: %2").arg(pathOf(failure), systemWords(failure));
    case Reason::NoFolderName:
        return tr("The folder cannot be made: it has no name");
    case Reason::NoFreeName:
        return tr("The folder %1 has no free name left for %2")
            .arg(pathOf(failure), detail(failure, 0));
    case Reason::EmptyPicture:
        return tr("The picture is empty");
    case Reason::NotEncoded:
        // A detail that came with the failure is told as the cause; without one the clause fills
        // in: "The picture cannot be made: it could not be encoded as PNG."
        if (!failure.detail(0).empty())
            return tr("The picture cannot be encoded as PNG: %1").arg(detail(failure, 0));
        return tr("The picture cannot be made: %1.").arg(clause(failure));
    case Reason::NotDrawnWhole:
    case Reason::NotReadBack:
        return tr("The picture cannot be made: %1.").arg(clause(failure));
    case Reason::NotAVideoName:
        return tr("Cannot write a video to %1: give a file name ending in .webm or .mp4.")
            .arg(pathOf(failure));
    case Reason::VideoNotWritten:
        return tr("The video cannot be written: %1").arg(detail(failure, 0));
    default:
        return tr("The file %1 cannot be written: %2.").arg(pathOf(failure), systemWords(failure));
    }
}

QString FailureText::pictureExport(const Failure& failure) {
    // For DiskFull this is the system's text and for FileExists the clause. For a reason such as
    // NoGLMemory it is empty, and the full sentence follows the opening instead.
    const QString why = isErrnoReason(failure.reason()) ? systemWords(failure) : clause(failure);
    // Both texts go into one arg() call, so a file name that holds %2 is left as it is; chained
    // calls would fill it in.
    if (!why.isEmpty())
        return tr("The picture %1 cannot be saved: %2.").arg(quotedName(failure), why);
    return tr("The picture %1 cannot be saved. %2").arg(quotedName(failure), sentence(failure));
}

QString FailureText::videoExport(const Failure& failure) {
    // Renderer reasons concern no target folder, so they are told first. Left to sentence(), they
    // would lose the opening that says it was the video that failed.
    if (const QString renderer = rendererSentence(failure); !renderer.isEmpty())
        return tr("The video cannot be drawn: %1").arg(renderer);
    const QString folder = folderOf(failure);
    switch (failure.reason()) {
    case Reason::NotReadBack:
        return tr("The video cannot be drawn: the GL failed to read back.");
    case Reason::DiskFull:
        return tr("The video cannot be written to %1: the disk is full.").arg(folder);
    case Reason::NotPermitted:
        return tr("The video cannot be written to %1: Murvale may not write there.").arg(folder);
    case Reason::FolderMissing:
        return tr("The video cannot be written: the folder %1 does not exist.").arg(folder);
    case Reason::Other:
        return tr("The video cannot be written to %1: %2").arg(folder, systemWords(failure));
    default:
        return sentence(failure);
    }
}

QString FailureText::photoAlbum(const Failure& failure) {
    switch (failure.reason()) {
    case Reason::DiskFull:
        return tr("The disk is full");
    // FileExists gets the system's words here, unlike in sentence(), which says that the file is
    // left as it is.
    case Reason::NotPermitted:
    case Reason::FolderMissing:
    case Reason::FileExists:
    case Reason::Other:
        return tr("The picture cannot be written to %1: %2")
            .arg(pathOf(failure), systemWords(failure));
    default:
        return sentence(failure);
    }
}
