#pragma once

// Words the reasons the layers below return (Failure) as the sentences the user reads, in the
// user's language: why an export, a copy, a print or a picture saved to the Pictures folder did
// not happen, and why a size cannot be had. The only place those sentences are worded.

#include "Failure.h"

#include <QCoreApplication>
#include <QString>

class FailureText {
    Q_DECLARE_TR_FUNCTIONS(FailureText)

public:
    // Any failure on its own, as one sentence: what a copy or a print says, and what a size that
    // cannot be had says.
    static QString sentence(const Failure& failure);
    // A picture export's failure, about its target file.
    static QString pictureExport(const Failure& failure);
    // A replay video export's failure, about its target file.
    static QString videoExport(const Failure& failure);
    // The photo album's failure, about its folder: what follows "could not be saved".
    static QString photoAlbum(const Failure& failure);

private:
    // The reasons told as a clause ("it could not be encoded as PNG"); empty for the others.
    static QString clause(const Failure& failure);
    static QString sizeSentence(const Failure& failure);
    static QString rendererSentence(const Failure& failure);
};
