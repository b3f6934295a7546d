#pragma once

// Whether the installed fonts can show the user's language: a character that no installed font
// has shows as an empty box (Japanese on a desktop without a CJK font is nothing but boxes). The
// check takes a sample of the loaded translation's own texts and names the Debian package whose
// fonts have what is missing. Needs the application object, for the font database.

#include <QString>

class LanguageFonts {
public:
    // The characters of text (spaces aside) that no installed font has, each once, in the order
    // they come.
    static QString missingCharacters(const QString& text);
    // The Debian package whose fonts have these characters.
    static QString packageFor(const QString& characters);
    // The line to say on standard error when sample, texts in language ("ja", "pt_BR"), has
    // characters that no installed font has; empty when every one is there, or with no sample.
    static QString noticeFor(const QString& language, const QString& sample);
    // Says noticeFor's line on standard error, when there is one.
    static void tellWhatIsMissing(const QString& language, const QString& sample);
};
