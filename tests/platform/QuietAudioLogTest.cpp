// While a QuietAudioLog lives, Qt Multimedia's lines about a missing audio device are dropped
// and every other message reaches the handler that was there before; afterwards that handler
// gets everything again.

#include "QuietAudioLog.h"

#include <QLoggingCategory>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

Q_LOGGING_CATEGORY(soundEffectCategory, "qt.multimedia.soundeffect")
Q_LOGGING_CATEGORY(otherCategory, "murvale.test")

// What the recording handler got; a plain function is all Qt takes as a handler.
std::vector<std::string> received;

void record(QtMsgType, const QMessageLogContext& context, const QString& message) {
    received.push_back(std::string(context.category ? context.category : "") + ": " +
                       message.toStdString());
}

// Sends the messages Qt Multimedia writes without a sound device, and two others.
void sendMessages() {
    qWarning("PulseAudioService: pa_context_connect() failed");
    qWarning("No audio device detected");
    qCWarning(soundEffectCategory, "QSoundEffect: no device");
    qWarning("Something else went wrong");
    qCWarning(otherCategory, "No audio device detected");
}

class QuietAudioLogTest : public testing::Test {
protected:
    void SetUp() override {
        qunsetenv("QT_LOGGING_RULES");
        received.clear();
        previous_ = qInstallMessageHandler(record);
    }
    void TearDown() override { qInstallMessageHandler(previous_); }

    QtMessageHandler previous_ = nullptr;
};

TEST_F(QuietAudioLogTest, DropsOnlyTheMissingDeviceLinesWhileItLives) {
    {
        const QuietAudioLog quiet;
        sendMessages();
    }
    EXPECT_EQ(received, (std::vector<std::string>{"default: Something else went wrong",
                                                  "murvale.test: No audio device detected"}));
    received.clear();
    sendMessages();
    EXPECT_EQ(received.size(), 5u) << "everything comes through again";
}

TEST_F(QuietAudioLogTest, RulesThatAskForMultimediaKeepEveryLine) {
    qputenv("QT_LOGGING_RULES", "qt.multimedia.soundeffect.warning=true");
    {
        const QuietAudioLog quiet;
        sendMessages();
    }
    qunsetenv("QT_LOGGING_RULES");
    EXPECT_EQ(received.size(), 5u);
}

} // namespace
