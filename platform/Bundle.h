#pragma once

// The application's resources folder: looks up images and sounds by name and type and gives
// their paths, never one outside the folder.

#include <QString>
#include <optional>

class Bundle {
public:
    // A bundle over an explicit folder; an empty path gives a bundle in which nothing is found.
    explicit Bundle(const QString& resourcePath);

    // The folder named by MURVALE_RESOURCES when that is set, else the one found beside the
    // executable (see locate).
    static Bundle mainBundle();
    // A non-empty override wins even when it names no folder. Otherwise
    // <executableDir>/../resources (the build tree) if it is a folder, else
    // <executableDir>/../share/murvale/resources (the install tree), whether it exists or not.
    static Bundle locate(const QString& overridePath, const QString& executableDir);

    // Absolute and clean, or empty.
    QString resourcePath() const { return resourcePath_; }

    // The path of the regular file "name.type" (just "name" for an empty type); absent when there
    // is none. Names that could leave the folder ('/', ".", "..") are refused.
    std::optional<QString> pathForResourceOfType(const QString& name, const QString& type) const;
    // The same for a file name that carries its extension.
    std::optional<QString> pathForResource(const QString& fileName) const;

    // What of the folder cannot be read: the folder itself when it is not a folder that can be
    // listed and entered, else the first of its entries other than folders (links followed)
    // that cannot be opened for reading; nothing when all can be read.
    std::optional<QString> firstUnreadable() const;

private:
    QString resourcePath_;
};
