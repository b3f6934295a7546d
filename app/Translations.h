#pragma once

// The program's texts and Qt's own (such as the file dialog's) in the user's language, in use
// for as long as this object lives.

#include <QString>
#include <QTranslator>

class Bundle;

class Translations {
public:
    // Loads murvale_<language>.qm from the folder and Qt's qtbase_<language>.qm from Qt's
    // translations, for the first of the system locale's languages that has one; texts of a
    // language without a file stay English. Needs the application object.
    explicit Translations(const QString& folder);

    // The program's translations beside the bundle's resources: <resources>/../translations, in
    // the build tree as in the install tree (share/murvale/translations).
    static QString folderBeside(const Bundle& bundle);

    // Whether the program's own texts are translated.
    bool translatesProgram() const { return !program_.isEmpty(); }
    // The language of the program's translation ("ja", "pt_BR"); empty when it is not translated.
    QString language() const { return program_.language(); }
    // Some of the translation's own texts (the panel's, the gallery's, the quit question) and the
    // language's own name: what the installed fonts must be able to draw. Empty when the program
    // is not translated.
    QString sample() const;

private:
    QTranslator qt_;
    QTranslator program_;
};
