/*
 * Filters by two routes: a rule switches off the messages that have a category, and a process-wide
 * message handler checks the text of the rest and passes on what it does not drop.
 */
#include "QuietAudioLog.h"

#include "Log.h"

#include <QLoggingCategory>
#include <atomic>

namespace {

// Qt's message handler is a plain function, so the handler it replaces is kept here; only the
// one QuietAudioLog alive sets it.
std::atomic<QtMessageHandler> replacedHandler{nullptr};

void dropMissingDeviceNoise(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
    // A plain qWarning arrives under "default"; a message from a named category is passed on even
    // when its text matches.
    const bool uncategorised = !context.category || qstrcmp(context.category, "default") == 0;
    if (uncategorised && QuietAudioLog::isMissingDeviceNoise(message))
        return;
    // Null between the constructor's install and its store, when a message from another thread
    // goes to the log instead.
    if (const QtMessageHandler next = replacedHandler.load())
        next(type, context, message);
    else
        logLine(qFormatLogMessage(type, context, message).toStdString());
}

} // namespace

QuietAudioLog::QuietAudioLog() {
    if (asksForMultimedia(qgetenv("QT_LOGGING_RULES")))
        return;
    quiet_ = true;
    QLoggingCategory::setFilterRules(QStringLiteral("qt.multimedia*=false"));
    previous_ = qInstallMessageHandler(dropMissingDeviceNoise);
    replacedHandler.store(previous_);
}

QuietAudioLog::~QuietAudioLog() {
    // Nothing was changed then, and installing the null previous_ would reset Qt to its default
    // handler.
    if (!quiet_)
        return;
    qInstallMessageHandler(previous_);
    replacedHandler.store(nullptr);
    QLoggingCategory::setFilterRules(QString());
}

bool QuietAudioLog::asksForMultimedia(const QByteArray& rules) {
    return rules.contains("qt.multimedia");
}

bool QuietAudioLog::isMissingDeviceNoise(const QString& message) {
    return message.startsWith(QLatin1String("PulseAudioService: ")) ||
           message == QLatin1String("No audio device detected");
}
