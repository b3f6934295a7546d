#include "SessionEnd.h"

#include "SignalNotifier.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <csignal>

SessionEnd::SessionEnd(SaveForSessionEnd saveForSessionEnd)
    : saveForSessionEnd_(std::move(saveForSessionEnd)),
      signals_(SignalNotifier::create({SIGTERM, SIGINT, SIGHUP})) {
    if (signals_)
        connect(signals_.get(), &SignalNotifier::received, this, [this] { end(); });
    // Direct, as Qt asks: the session manager waits for the data to be committed before the
    // handler returns. The quit itself comes later, from the event loop.
    if (qGuiApp)
        connect(
            qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { end(); },
            Qt::DirectConnection);
}

SessionEnd::~SessionEnd() = default;

void SessionEnd::end() {
    if (ending_)
        return;
    ending_ = true;
    const bool saved = saveForSessionEnd_ && saveForSessionEnd_();
    QCoreApplication::exit(saved ? 0 : kNotSavedStatus);
}
