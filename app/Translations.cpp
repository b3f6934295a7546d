#include "Translations.h"

#include "Bundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

Translations::Translations(const QString& folder) {
    if (qt_.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
    if (program_.load(QLocale(), QStringLiteral("murvale"), QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(&program_);
}

QString Translations::folderBeside(const Bundle& bundle) {
    if (bundle.resourcePath().isEmpty())
        return {};
    return QDir::cleanPath(bundle.resourcePath() + QStringLiteral("/../translations"));
}
