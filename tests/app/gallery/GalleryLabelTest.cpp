// The gallery tiles' labels: a kept drawing's time read from its folder's name (or, when the name
// is no keeper's or lies in the future, from its stroke file), written as the locale writes a
// short date and time with "Today" and "Yesterday" for the last two days; and the label drawn at
// the tooltips' size or larger, whole, inside its tile at 1× and at 2.5×, in every language.

#include "DrawingTimeLabel.h"
#include "GalleryGrid.h"
#include "GalleryTile.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QToolTip>
#include <QTranslator>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>

namespace {

namespace fs = std::filesystem;

// The tests' "now": a Saturday afternoon, local time.
const QDateTime kNow(QDate(2026, 12, 19), QTime(15, 30, 0));

// The QDateTime is local time, and its milliseconds since the epoch name the same moment in UTC;
// from_sys moves that moment onto the file clock, whose epoch is the library's choice. 10:00 local
// is therefore 10:00 local again when read back, in whatever time zone the test runs.
fs::file_time_type fileTime(const QDateTime& time) {
    return std::chrono::file_clock::from_sys(std::chrono::sys_time<std::chrono::milliseconds>(
        std::chrono::milliseconds(time.toMSecsSinceEpoch())));
}

// The stroke file's last change in the rows: the first of December, 10:00.
const fs::file_time_type kWritten = fileTime(QDateTime(QDate(2026, 12, 1), QTime(10, 0, 0)));

// Each expected list is two lines, the day and then the time. "Today" and "Yesterday" stay English
// in the German and Japanese columns because the test passes a locale but installs no translation.
struct LabelRow {
    const char* name;
    std::string folder;
    QStringList enUS;
    QStringList deDE;
    QStringList jaJP;
};

// The calendar day decides, not the hours passed: 17 December 23:59:59 is about 39 and a half
// hours before kNow and gets a date, while 18 December 09:30 is "Yesterday". Seconds are cut off,
// not rounded, so 00.01.59 shows 12:01. The next morning at 09:00, 17 and a half hours ahead, is
// believed; the year 2999 is not. A trailing number such as " 2" still leaves a time, but a word,
// a newline or an escape after the date makes the row fall back to kWritten.
const LabelRow kLabelRows[] = {
    {"Today", "2026-12-19 14.05.00", {"Today", "2:05 PM"}, {"Today", "14:05"}, {"Today", "14:05"}},
    {"TodayTakenTwice",
     "2026-12-19 14.05.00 2",
     {"Today", "2:05 PM"},
     {"Today", "14:05"},
     {"Today", "14:05"}},
    {"TodayJustAfterMidnight",
     "2026-12-19 00.01.59",
     {"Today", "12:01 AM"},
     {"Today", "00:01"},
     {"Today", "0:01"}},
    {"Yesterday",
     "2026-12-18 09.30.12",
     {"Yesterday", "9:30 AM"},
     {"Yesterday", "09:30"},
     {"Yesterday", "9:30"}},
    {"TheDayBefore",
     "2026-12-17 23.59.59",
     {"12/17/26", "11:59 PM"},
     {"17.12.26", "23:59"},
     {"2026/12/17", "23:59"}},
    {"EarlierThisYear",
     "2026-03-07 08.15.00",
     {"3/7/26", "8:15 AM"},
     {"07.03.26", "08:15"},
     {"2026/03/07", "8:15"}},
    {"AnotherYear",
     "2019-11-30 23.59.59",
     {"11/30/19", "11:59 PM"},
     {"30.11.19", "23:59"},
     {"2019/11/30", "23:59"}},
    {"WithinADayAhead",
     "2026-12-20 09.00.00",
     {"12/20/26", "9:00 AM"},
     {"20.12.26", "09:00"},
     {"2026/12/20", "9:00"}},
    // Not believed: the stroke file's change is shown.
    {"FarFuture",
     "2999-01-01 00.00.00",
     {"12/1/26", "10:00 AM"},
     {"01.12.26", "10:00"},
     {"2026/12/01", "10:00"}},
    {"KeepersFailedName",
     "0000-00-00 00.00.00",
     {"12/1/26", "10:00 AM"},
     {"01.12.26", "10:00"},
     {"2026/12/01", "10:00"}},
    {"ImpossibleDay",
     "2026-02-30 10.00.00",
     {"12/1/26", "10:00 AM"},
     {"01.12.26", "10:00"},
     {"2026/12/01", "10:00"}},
    {"NotATime",
     "holidays",
     {"12/1/26", "10:00 AM"},
     {"01.12.26", "10:00"},
     {"2026/12/01", "10:00"}},
    {"RightToLeftOverride",
     "evil\u202Egnp.exe",
     {"12/1/26", "10:00 AM"},
     {"01.12.26", "10:00"},
     {"2026/12/01", "10:00"}},
    {"ADateThenANewline",
     "2026-12-19 14.05.00\n",
     {"12/1/26", "10:00 AM"},
     {"01.12.26", "10:00"},
     {"2026/12/01", "10:00"}},
    {"ADateThenAnEscape",
     "2026-12-19 14.05.00\x1b[31m",
     {"12/1/26", "10:00 AM"},
     {"01.12.26", "10:00"},
     {"2026/12/01", "10:00"}},
    {"ADateWithAWord",
     "2026-12-19 14.05.00 copy",
     {"12/1/26", "10:00 AM"},
     {"01.12.26", "10:00"},
     {"2026/12/01", "10:00"}},
};

// Qt's short times may put a narrow no-break space before AM and PM; the rows write a space.
QStringList plainSpaces(QStringList lines) {
    for (QString& line : lines)
        line.replace(QChar(0x202F), QLatin1Char(' '));
    return lines;
}

// GoogleTest finds this through the type's namespace and prints the row's name instead of the
// struct's raw bytes.
void PrintTo(const LabelRow& row, std::ostream* out) {
    *out << row.name;
}

class TimeLabels : public testing::TestWithParam<LabelRow> {};

TEST_P(TimeLabels, AreTheLocalesShortDateAndTime) {
    const LabelRow& row = GetParam();
    // kNow is passed in rather than read from the clock, so "Today" is the same day whenever the
    // test runs.
    const QDateTime time = DrawingTimeLabel::timeOf(row.folder, kWritten, kNow);
    const struct {
        const char* locale;
        const QStringList& expected;
    } locales[] = {{"en_US", row.enUS}, {"de_DE", row.deDE}, {"ja_JP", row.jaJP}};
    for (const auto& locale : locales) {
        SCOPED_TRACE(locale.locale);
        EXPECT_EQ(plainSpaces(DrawingTimeLabel::linesFor(time, kNow, QLocale(locale.locale))),
                  locale.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, TimeLabels, testing::ValuesIn(kLabelRows),
                         [](const testing::TestParamInfo<LabelRow>& row) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names and needs each to be unique, so the rows are named without
                             // spaces.
                             return std::string(row.param.name);
                         });

TEST(TimeLabel, IsEmptyWhenNoTimeCanBeRead) {
    EXPECT_TRUE(DrawingTimeLabel::linesFor(QDateTime(), kNow).isEmpty());
    // The seconds are required: hours and minutes alone are not taken as a time.
    EXPECT_FALSE(DrawingTimeLabel::timeOfName("2026-12-19 14.05"));
    EXPECT_FALSE(DrawingTimeLabel::timeOfName(""));
}

TEST(TimeLabel, NamesAreEscapedWhereTheyAreShown) {
    const QString shown = GalleryTile::labelFor(QString::fromUtf8("evil\u202Egnp.exe\n\x1b[31m"));
    // The override character U+202E is in the Other_Format category, but the newline and the
    // escape are control characters outside it, so they get their own checks below.
    for (const QChar c : shown)
        EXPECT_NE(c.category(), QChar::Other_Format);
    EXPECT_FALSE(shown.contains(QChar(0x202E)));
    EXPECT_FALSE(shown.contains(QLatin1Char('\n')));
    EXPECT_FALSE(shown.contains(QChar(0x1b)));
    EXPECT_TRUE(shown.contains(QStringLiteral("gnp.exe")));
}

TEST(TimeLabel, TheTooltipGivesTheTimeInFullAndANameThatIsNoTimeEscaped) {
    const QLocale english("en_US");
    const QDateTime time = DrawingTimeLabel::timeOf("2026-12-19 14.05.07", kWritten, kNow);
    const QString ofATime =
        DrawingTimeLabel::toolTipFor("2026-12-19 14.05.07", "2026-12-19 14.05.07", time, english);
    EXPECT_TRUE(ofATime.contains("2:05:07")) << ofATime.toStdString();
    EXPECT_FALSE(ofATime.contains("14.05.07")) << "the name says no more than the time";

    const std::string hostile = "<b>evil\u202Egnp.exe</b>\n";
    const QString shown = GalleryTile::labelFor(QString::fromStdString(hostile));
    // The name has already been through labelFor; its markup must still come out as entities,
    // since a Qt tooltip can render rich text. As the name is no time, the date shown is
    // kWritten's, 1 December 2026.
    const QString ofAName = DrawingTimeLabel::toolTipFor(
        hostile, shown, DrawingTimeLabel::timeOf(hostile, kWritten, kNow), english);
    EXPECT_TRUE(ofAName.contains("December 1, 2026")) << ofAName.toStdString();
    EXPECT_TRUE(ofAName.contains("&lt;b&gt;evil")) << ofAName.toStdString();
    EXPECT_FALSE(ofAName.contains("<b>"));
    EXPECT_FALSE(ofAName.contains(QChar(0x202E)));
    EXPECT_FALSE(ofAName.contains(QLatin1Char('\n')));
}

// A tile's tooltip is written when it is first asked for, once, and copies of the tile give the
// same text: thousands of tiles cost no tooltips before the gallery's first frame.
TEST(TimeLabel, ATilesTooltipIsWrittenWhenFirstAskedFor) {
    int written = 0;
    GalleryTile tile(GalleryTile::Kind::Kept, {"a"}, "/kept/a", "a");
    EXPECT_EQ(tile.toolTip(), QString()) << "none given: none shown";
    tile.setToolTip([&written] {
        ++written;
        return QStringLiteral("<b>a</b>");
    });
    const GalleryTile copy = tile;
    EXPECT_EQ(written, 0);
    EXPECT_EQ(tile.toolTip(), "<b>a</b>");
    EXPECT_EQ(tile.toolTip(), "<b>a</b>");
    // Two requests, one call. The copy is asked after this check, so its text is tested but not
    // whether it calls the function again.
    EXPECT_EQ(written, 1);
    EXPECT_EQ(copy.toolTip(), "<b>a</b>");
}

// The program's translation of a language, in use while the object lives.
class Language {
public:
    // An empty code stands for the texts as the source has them: nothing is installed and loaded()
    // stays false, so loaded() tells of a failure only when the code is not empty.
    explicit Language(const QString& code) {
        if (code.isEmpty())
            return;
        const QString folder = qEnvironmentVariable("MURVALE_RESOURCES") + "/../translations";
        // Code "de" loads murvale_de. The && installs the translator only after a successful load.
        loaded_ = translator_.load("murvale_" + code, folder) &&
                  QCoreApplication::installTranslator(&translator_);
    }
    // The body runs before translator_ is destroyed, so the application is not left with a pointer
    // to a dead object. For a translator that was not installed, the call does nothing.
    ~Language() { QCoreApplication::removeTranslator(&translator_); }
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;
    bool loaded() const { return loaded_; }

private:
    QTranslator translator_;
    bool loaded_ = false;
};

struct LanguageRow {
    const char* code;
    const char* locale;
};

const LanguageRow kLanguages[] = {{"", "en_US"},   {"de", "de_DE"}, {"fr", "fr_FR"},
                                  {"es", "es_ES"}, {"it", "it_IT"}, {"pt_BR", "pt_BR"},
                                  {"pl", "pl_PL"}, {"nl", "nl_NL"}, {"ja", "ja_JP"}};

// The widest labels a language's tiles show: the two day words and dates and times with the
// widest digits, and the board's tile.
std::vector<QStringList> widestLabels(const QLocale& locale) {
    std::vector<QStringList> labels;
    // The times go straight to linesFor, so timeOf's fallback for a far future does not replace 28
    // December, nine days ahead. 23:58 has four digits on a 24-hour clock, and 12:58 gives a
    // two-digit hour with PM on a 12-hour one.
    for (const QDateTime& time :
         {kNow, kNow.addDays(-1), QDateTime(QDate(2026, 12, 28), QTime(23, 58, 58)),
          QDateTime(QDate(2020, 10, 20), QTime(20, 20, 0)),
          QDateTime(QDate(2026, 12, 28), QTime(12, 58, 0))})
        labels.push_back(DrawingTimeLabel::linesFor(time, kNow, locale));
    // Translated at the moment of the call, so the caller's Language must already exist.
    labels.push_back({QCoreApplication::translate("DrawingsGallery", "On the board")});
    return labels;
}

// The tile's white label pixels' columns, in a picture of the tile drawn at factor.
std::pair<int, int> inkColumns(const GalleryTile& tile, qreal factor, QRect& labelArea) {
    const QRectF rect(0, 0, GalleryGrid::kTileWidth, GalleryGrid::kTileHeight);
    QImage image((rect.size() * factor).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.scale(factor, factor);
    tile.paint(painter, rect, false);
    // Laid out in unscaled units from the painter's font, which has to be read before end(); the
    // factor is applied to the result.
    const QRectF area = GalleryTile::labelRect(rect, GalleryTile::labelFont(painter.font()));
    painter.end();
    labelArea = QRectF(area.topLeft() * factor, area.size() * factor).toAlignedRect();
    // With no bright pixel, left stays at the width and right at -1, so left > right tells the
    // caller that nothing was drawn.
    int left = image.width();
    int right = -1;
    // Rows are limited to the label's height, but columns run across the whole image, so text
    // spilling out at the sides is found.
    for (int y = labelArea.top(); y <= labelArea.bottom() && y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) > 160) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

void PrintTo(const LanguageRow& row, std::ostream* out) {
    *out << row.locale;
}

class TileLabels : public testing::TestWithParam<LanguageRow> {};

TEST_P(TileLabels, AreAtLeastTheTooltipsSize) {
    const Language language(GetParam().code);
    const QFont font = GalleryTile::labelFont(QFont());
    // QFontInfo gives the pixel size really used; QFont::pixelSize() is -1 for a font set in
    // points.
    EXPECT_GE(QFontInfo(font).pixelSize(), QFontInfo(QToolTip::font()).pixelSize());
    EXPECT_GE(QFontInfo(font).pixelSize(), 12);
}

TEST_P(TileLabels, FitTheirTileWholeAtEveryFactor) {
    const Language language(GetParam().code);
    // Without this check, a missing translation would leave the English texts to be measured under
    // the language's name.
    if (*GetParam().code) {
        ASSERT_TRUE(language.loaded()) << GetParam().code;
    }
    const QFont font = GalleryTile::labelFont(QFont());
    const QRectF rect(0, 0, GalleryGrid::kTileWidth, GalleryGrid::kTileHeight);
    const QRectF area = GalleryTile::labelRect(rect, font);
    const QFontMetricsF metrics(font);
    for (const QStringList& lines : widestLabels(QLocale(GetParam().locale))) {
        SCOPED_TRACE(lines.join(" | ").toStdString());
        EXPECT_LE(static_cast<qreal>(lines.size()) * metrics.lineSpacing(), area.height());
        for (const QString& line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line), area.width());
        const GalleryTile tile(GalleryTile::Kind::Kept, lines);
        for (const qreal factor : {1.0, 2.5}) {
            SCOPED_TRACE(factor);
            QRect drawnArea;
            const auto [left, right] = inkColumns(tile, factor, drawnArea);
            // Has to come before the edge checks: with nothing drawn, left would be the image's
            // width and right -1, and both of them would pass.
            ASSERT_LE(left, right) << "the label is drawn";
            EXPECT_GE(left, drawnArea.left() - 1);
            EXPECT_LE(right, drawnArea.right() + 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TileLabels, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<LanguageRow>& row) {
                             // The locale, not the code, since the first row's code is empty and
                             // GoogleTest refuses an empty name.
                             return std::string(row.param.locale);
                         });

} // namespace
