#include "LanguageFonts.h"

#include "Log.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QList>
#include <QLocale>
#include <QRawFont>
#include <algorithm>

namespace {

QList<uint> distinctVisibleCharacters(const QString& text) {
    QList<uint> characters;
    for (const uint character : text.toUcs4()) {
        if (!QChar::isSpace(character) && QChar::isPrint(character) &&
            !characters.contains(character))
            characters.append(character);
    }
    return characters;
}

// Han, kana, Hangul and Bopomofo come with the CJK fonts; the rest of the world's letters with
// Noto's core set.
bool isCJK(uint character) {
    switch (QChar::script(character)) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Bopomofo:
        return true;
    default:
        return false;
    }
}

} // namespace

QString LanguageFonts::missingCharacters(const QString& text) {
    QList<uint> missing = distinctVisibleCharacters(text);
    // What the application's font and its fallbacks draw is there; the rest is looked up in each
    // installed family, in case the fallbacks left a font out.
    const QFontMetrics shown(QGuiApplication::font());
    missing.removeIf([&shown](uint character) { return shown.inFontUcs4(character); });
    const QStringList families = QFontDatabase::families();
    for (qsizetype index = 0; index < families.size() && !missing.isEmpty(); ++index) {
        const QRawFont font = QRawFont::fromFont(QFont(families[index]));
        if (font.isValid())
            missing.removeIf([&font](uint character) { return font.supportsCharacter(character); });
    }
    QString characters;
    for (const uint character : missing) {
        const char32_t one = character;
        characters += QString::fromUcs4(&one, 1);
    }
    return characters;
}

QString LanguageFonts::packageFor(const QString& characters) {
    const QList<uint> all = characters.toUcs4();
    const bool cjk = std::any_of(all.begin(), all.end(), isCJK);
    return cjk ? QStringLiteral("fonts-noto-cjk") : QStringLiteral("fonts-noto-core");
}

QString LanguageFonts::noticeFor(const QString& language, const QString& sample) {
    const QString missing = missingCharacters(sample);
    if (missing.isEmpty())
        return {};
    // In English: the line is about letters this machine cannot show, so it says it in letters
    // that every terminal can.
    return QStringLiteral("murvale: no font has the glyphs for %1; install %2")
        .arg(QLocale::languageToString(QLocale(language).language()), packageFor(missing));
}

void LanguageFonts::tellWhatIsMissing(const QString& language, const QString& sample) {
    if (const QString notice = noticeFor(language, sample); !notice.isEmpty())
        logLine(notice.toStdString());
}
