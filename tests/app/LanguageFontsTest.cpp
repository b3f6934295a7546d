// The font check on the fonts of this machine: letters its fonts have are not missing, a code
// point no font has is, each once; the package named follows the script; every shipped
// translation gives a sample of its own texts to check.

#include "LanguageFonts.h"

#include "Bundle.h"
#include "Translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// A Tangut character: printable, and in none of the fonts a development machine has.
const QString kNoGlyph = QString::fromUcs4(U"\U00017000");

// Whether fontconfig knows no font with the Tangut character, as the rows need.
bool noFontHasTheTangutCharacter() {
    QProcess fonts;
    fonts.start(QStringLiteral("fc-list"),
                {QStringLiteral(":charset=17000"), QStringLiteral("file")});
    return fonts.waitForFinished() && fonts.readAllStandardOutput().trimmed().isEmpty();
}

TEST(LanguageFontsTest, OnlyWhatNoInstalledFontHasIsMissingEachOnce) {
    if (!noFontHasTheTangutCharacter())
        GTEST_SKIP() << "a font here has U+17000 (fc-list :charset=17000)";
    struct Row {
        const char* name;
        QString text;
        QString missing;
    };
    const Row rows[] = {
        {"Latin letters and spaces", QStringLiteral("Meine Zeichnungen … „Bilder“"), {}},
        {"nothing", {}, {}},
        {"a code point no font has, twice", QStringLiteral("ab") + kNoGlyph + kNoGlyph, kNoGlyph},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(LanguageFonts::missingCharacters(row.text), row.missing);
    }
}

TEST(LanguageFontsTest, ThePackageFollowsTheScriptOfWhatIsMissing) {
    EXPECT_EQ(LanguageFonts::packageFor(QStringLiteral("絵")), "fonts-noto-cjk");
    EXPECT_EQ(LanguageFonts::packageFor(QStringLiteral("ピ")), "fonts-noto-cjk");
    EXPECT_EQ(LanguageFonts::packageFor(QStringLiteral("한")), "fonts-noto-cjk");
    EXPECT_EQ(LanguageFonts::packageFor(QStringLiteral("ก")), "fonts-noto-core");
}

TEST(LanguageFontsTest, TheNoticeNamesTheLanguageAndThePackageOrIsEmpty) {
    if (!noFontHasTheTangutCharacter())
        GTEST_SKIP() << "a font here has U+17000 (fc-list :charset=17000)";
    EXPECT_EQ(
        LanguageFonts::noticeFor(QStringLiteral("de_DE"), QStringLiteral("Zeichnung") + kNoGlyph),
        "murvale: no font has the glyphs for German; install fonts-noto-core");
    EXPECT_EQ(LanguageFonts::noticeFor(QStringLiteral("de_DE"), QStringLiteral("Zeichnung")), "");
    EXPECT_EQ(LanguageFonts::noticeFor(QStringLiteral("de_DE"), {}), "");
}

TEST(LanguageFontsTest, EveryTranslationGivesASampleOfItsOwnTexts) {
    const QString folder = Translations::folderBeside(Bundle::mainBundle());
    const QLocale before;
    for (const char* language : {"de", "fr", "es", "it", "pt_BR", "pl", "nl", "ja"}) {
        SCOPED_TRACE(language);
        QLocale::setDefault(QLocale(QString::fromLatin1(language)));
        {
            const Translations translations(folder);
            ASSERT_TRUE(translations.translatesProgram());
            EXPECT_TRUE(translations.language().startsWith(QString::fromLatin1(language).left(2)));
            const QString sample = translations.sample();
            const QString drawings = QCoreApplication::translate("MurvaleWindow", "My drawings");
            EXPECT_NE(drawings, "My drawings");
            EXPECT_TRUE(sample.contains(drawings)) << sample.toStdString();
            EXPECT_TRUE(
                sample.contains(QLocale(QString::fromLatin1(language)).nativeLanguageName()));
            // Four texts beside the language's name, none of them left out.
            EXPECT_FALSE(sample.contains(QStringLiteral("  "))) << sample.toStdString();
        }
    }
    QLocale::setDefault(QLocale::c());
    EXPECT_TRUE(Translations(folder).sample().isEmpty()) << "English is not translated";
    QLocale::setDefault(before);
}

} // namespace
