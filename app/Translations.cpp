/*
 * Loads and installs two translators, finds the folder for the program's one, and collects sample
 * texts from it. The texts come straight from program_, whatever else is installed.
 */
#include "Translations.h"

#include "Bundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <array>
#include <utility>

namespace {

// Texts of the panel, the gallery and the quit question, in their contexts.
constexpr std::array<std::pair<const char*, const char*>, 4> kSampleTexts{{
    {"MurvaleWindow", "White pen"},
    {"MurvaleWindow", "Replay the drawing with the glow"},
    {"MurvaleWindow", "My drawings"},
    {"MurvaleAppDelegate", "Quit Murvale?"},
}};

} // namespace

Translations::Translations(const QString& folder) {
    // Qt asks the translator installed last first, so installing the program's after Qt's gives
    // its texts precedence.
    if (qt_.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
    if (program_.load(QLocale(), QStringLiteral("murvale"), QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(&program_);
}

QString Translations::folderBeside(const Bundle& bundle) {
    // Without this, an empty path would turn into one at the file system's root.
    if (bundle.resourcePath().isEmpty())
        return {};
    // The ".." is resolved in the text: /a/resources becomes /a/translations.
    return QDir::cleanPath(bundle.resourcePath() + QStringLiteral("/../translations"));
}

QString Translations::sample() const {
    if (program_.isEmpty())
        return {};
    QStringList texts{QLocale(program_.language()).nativeLanguageName()};
    for (const auto& [context, source] : kSampleTexts)
        texts.append(program_.translate(context, source));
    return texts.join(QLatin1Char(' ')).trimmed();
}
