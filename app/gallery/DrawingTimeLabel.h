#pragma once

// The words a kept drawing's tile shows: when the drawing was last changed, as the user's locale
// writes a short date and a short time, on two lines ("Today" / "14:05", "Yesterday" / "09:30",
// "12/18/26" / "5:52 PM"). The time is read from the folder's name, which the keeper gives it
// ("YYYY-MM-DD HH.MM.SS" in local time, perhaps with " 2", " 3", …); a name that is not of that
// form, or gives a time more than a day after now, yields to the stroke file's last change.

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string_view>

class DrawingTimeLabel {
public:
    // The local time a keeper's folder name stands for; none for any other name.
    static std::optional<QDateTime> timeOfName(std::string_view name);
    // The drawing's time: its name's when that is no later than a day after now, else written's;
    // invalid when neither can be read.
    static QDateTime timeOf(std::string_view name, std::filesystem::file_time_type written,
                            const QDateTime& now);
    // The two lines for a time: the day ("Today", "Yesterday" or the short date) and the short
    // time. Empty for an invalid time.
    static QStringList linesFor(const QDateTime& time, const QDateTime& now,
                                const QLocale& locale = QLocale());
    // The tile's tooltip, as escaped rich text: the time in the locale's long format, and the
    // folder's name as shownName gives it (made safe to show) when the time is not the name's.
    static QString toolTipFor(std::string_view name, const QString& shownName,
                              const QDateTime& time, const QLocale& locale = QLocale());
};
