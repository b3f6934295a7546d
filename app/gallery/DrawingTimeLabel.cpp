#include "DrawingTimeLabel.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// A folder name from a clock set wrong, or from elsewhere, is not believed beyond this.
constexpr qint64 kLatestAheadSeconds = qint64{24} * 60 * 60;

QDateTime fromFileTime(std::filesystem::file_time_type written) {
    // In milliseconds before the clocks' epochs meet, so that no time in range overflows.
    const auto milliseconds = std::chrono::time_point_cast<std::chrono::milliseconds>(written);
    return QDateTime::fromMSecsSinceEpoch(
        std::chrono::file_clock::to_sys(milliseconds).time_since_epoch().count());
}

} // namespace

std::optional<QDateTime> DrawingTimeLabel::timeOfName(std::string_view name) {
    // Anchored at the very end: a name may not end in a line break after the time.
    static const QRegularExpression form(QRegularExpression::anchoredPattern(QStringLiteral(
        "(\\d{4})-(\\d{2})-(\\d{2}) (\\d{2})\\.(\\d{2})\\.(\\d{2})(?: [1-9]\\d{0,8})?")));
    const QRegularExpressionMatch match =
        form.match(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    if (!match.hasMatch())
        return std::nullopt;
    const auto part = [&match](int index) { return match.captured(index).toInt(); };
    const QDate date(part(1), part(2), part(3));
    const QTime time(part(4), part(5), part(6));
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    const QDateTime local(date, time);
    if (!local.isValid())
        return std::nullopt; // a time the clock skipped, as summer time began
    return local;
}

QDateTime DrawingTimeLabel::timeOf(std::string_view name, std::filesystem::file_time_type written,
                                   const QDateTime& now) {
    const std::optional<QDateTime> named = timeOfName(name);
    if (named && named->secsTo(now) >= -kLatestAheadSeconds)
        return *named;
    return fromFileTime(written);
}

QString DrawingTimeLabel::toolTipFor(std::string_view name, const QString& shownName,
                                     const QDateTime& time, const QLocale& locale) {
    QStringList lines;
    if (time.isValid())
        lines.append(locale.toString(time, QLocale::LongFormat).toHtmlEscaped());
    if (timeOfName(name) != time)
        lines.append(shownName.toHtmlEscaped());
    return QStringLiteral("<p>") + lines.join(QStringLiteral("<br>")) + QStringLiteral("</p>");
}

QStringList DrawingTimeLabel::linesFor(const QDateTime& time, const QDateTime& now,
                                       const QLocale& locale) {
    if (!time.isValid())
        return {};
    const QDate day = time.date();
    const QDate today = now.date();
    QString dayText;
    if (day == today)
        dayText = QCoreApplication::translate("DrawingTimeLabel", "Today");
    else if (day == today.addDays(-1))
        dayText = QCoreApplication::translate("DrawingTimeLabel", "Yesterday");
    else
        dayText = locale.toString(day, QLocale::ShortFormat);
    return {dayText, locale.toString(time.time(), QLocale::ShortFormat)};
}
