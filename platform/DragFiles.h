#pragma once

// The files a drag out of the program hands to other programs: PNGs in a folder of their own in
// the program's cache folder (QStandardPaths::CacheLocation), removed when the program quits.

#include <QByteArray>
#include <QString>
#include <optional>

class DragFiles {
public:
    static constexpr const char* kFolderName = "drags";

    // Writes bytes as "<name>.png" in the drag folder, replacing an earlier drag's file of that
    // name; the file's path, or nothing when it cannot be written. The name is made safe for a
    // file name first.
    static std::optional<QString> write(const QString& name, const QByteArray& png);
    // Removes the drag folder and everything in it.
    static void removeAll();
    // The drag folder's path; empty when the platform names no cache folder.
    static QString folder();
    // A file's name made of the drawing's: no slashes, no control characters, never hidden.
    static QString fileName(const QString& name);
};
