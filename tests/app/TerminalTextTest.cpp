// Text laid out for a terminal: display widths, wrapping in Latin and in Japanese text, and the
// help page wrapped to the terminal in every language it is shown in.

#include "TerminalText.h"

#include "CommandLine.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

TEST(TerminalTextTest, WideCharactersTakeTwoColumnsAndMarksNone) {
    const struct {
        const char* name;
        QString text;
        int width;
    } rows[] = {
        {"empty", "", 0},
        {"latin", "Tafel", 5},
        {"kanji and kana", QString::fromUtf8("黒板を消す"), 10},
        {"full-width brackets", QString::fromUtf8("（PNG）"), 7},
        {"half-width katakana", QString::fromUtf8("ｶﾀ"), 2},
        {"a combining accent", QString::fromUtf8("e\u0301"), 1},
        {"hangul", QString::fromUtf8("그림"), 4},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TerminalText::displayWidth(row.text), row.width);
    }
}

TEST(TerminalTextTest, WrapsAtSpacesInLatinAndBetweenCharactersInJapanese) {
    const struct {
        const char* name;
        QString text;
        int width;
        QStringList lines;
    } rows[] = {
        {"fits", "Quits.", 20, {"Quits."}},
        {"at spaces, which are dropped",
         "Undoes the newest stroke.",
         10,
         {"Undoes the", "newest", "stroke."}},
        {"a word wider than a line keeps one of its own",
         "in pathColorFile now",
         8,
         {"in", "pathColorFile", "now"}},
        {"between kanji and kana",
         QString::fromUtf8("黒板を消します"),
         6,
         {QString::fromUtf8("黒板を"), QString::fromUtf8("消しま"), QString::fromUtf8("す")}},
        {"never before a closing mark",
         QString::fromUtf8("黒板。消す"),
         4,
         {QString::fromUtf8("黒"), QString::fromUtf8("板。"), QString::fromUtf8("消す")}},
        {"never after an opening mark",
         QString::fromUtf8("あ「いう」"),
         4,
         {QString::fromUtf8("あ"), QString::fromUtf8("「い"), QString::fromUtf8("う」")}},
        {"latin inside japanese stays whole",
         QString::fromUtf8("絵を<file>に書く"),
         8,
         {QString::fromUtf8("絵を"), QString::fromUtf8("<file>に"), QString::fromUtf8("書く")}},
        {"empty", "", 10, {""}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TerminalText::wrap(row.text, row.width), row.lines);
    }
}

TEST(TerminalTextTest, EntriesHangTheirTextFromTheColumn) {
    EXPECT_EQ(TerminalText::entry("Del", "Clears the board.", 8, 20),
              "  Del   Clears the\n        board.\n");
    // A label that reaches the column puts its text on the next line.
    EXPECT_EQ(TerminalText::entry("Ctrl+Shift+E", "Exports.", 8, 40),
              "  Ctrl+Shift+E\n        Exports.\n");
}

// COLUMNS for the scope, as a shell sets it for a program it starts.
class Columns {
public:
    explicit Columns(const char* value) : saved_(qgetenv("COLUMNS")) {
        value ? qputenv("COLUMNS", value) : qunsetenv("COLUMNS");
    }
    ~Columns() { saved_.isNull() ? qunsetenv("COLUMNS") : qputenv("COLUMNS", saved_); }
    Columns(const Columns&) = delete;
    Columns& operator=(const Columns&) = delete;

private:
    QByteArray saved_;
};

TEST(TerminalTextTest, TheWidthComesFromColumnsElseEighty) {
    const struct {
        const char* name;
        const char* columns;
        int width;
    } rows[] = {
        {"COLUMNS", "132", 132},
        {"never narrower than the minimum", "12", TerminalText::kMinimumWidth},
        {"not a number", "wide", TerminalText::kDefaultWidth},
        // The tests' standard output is not a terminal.
        {"unset", nullptr, TerminalText::kDefaultWidth},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Columns columns(row.columns);
        EXPECT_EQ(TerminalText::terminalWidth(), row.width);
    }
}

QString helpPage() {
    const auto parsed = CommandLine::parse({"murvale", "--help"});
    return std::get<CommandLine::ExitRequest>(parsed).text;
}

// Every line of --help fits the terminal, in English and in the translations whose words are
// longest (German) or wide (Japanese), and wrapping loses no word.
TEST(TerminalTextTest, HelpFitsTheTerminalInEveryLanguage) {
    for (const char* language : {"", "de", "fr", "ja"}) {
        QTranslator translator;
        if (*language) {
            ASSERT_TRUE(translator.load(QString("murvale_%1.qm").arg(language),
                                        MURVALE_TEST_RESOURCES_DIR "/../translations"));
            QCoreApplication::installTranslator(&translator);
        }
        const QString unwrapped = [] {
            const Columns wide("1000");
            return helpPage();
        }();
        const QRegularExpression space("\\s+");
        for (const char* width : {"80", "60", "40"}) {
            SCOPED_TRACE(std::string(*language ? language : "en") + " at " + width);
            const Columns columns(width);
            const QString help = helpPage();
            for (const QString& line : help.split('\n'))
                EXPECT_LE(TerminalText::displayWidth(line), std::atoi(width)) << line.toStdString();
            // Latin words are never cut; Japanese text only gains line breaks.
            if (std::string(language) != "ja") {
                EXPECT_EQ(help.split(space), unwrapped.split(space));
            }
            EXPECT_EQ(QString(help).remove(space), QString(unwrapped).remove(space));
        }
        QCoreApplication::removeTranslator(&translator);
    }
}

} // namespace
