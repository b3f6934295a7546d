// Runs every test binary with a temporary HOME, so settings, documents and pictures are real
// files that no test run shares, with the build tree's bundle, and with Qt's offscreen platform
// unless told otherwise.

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QTemporaryDir home(QDir::tempPath() + "/murvale-test-home-XXXXXX");
    if (!home.isValid())
        return 2;
    qputenv("HOME", home.path().toUtf8());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                             "XDG_PICTURES_DIR", "XDG_STATE_HOME"})
        qunsetenv(name);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("MURVALE_RESOURCES"))
        qputenv("MURVALE_RESOURCES", MURVALE_TEST_RESOURCES_DIR);
    if (qEnvironmentVariableIsEmpty("EGL_PLATFORM"))
        qputenv("EGL_PLATFORM", "surfaceless");

    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    QApplication::setOrganizationName("Murvale");
    QApplication::setApplicationName("Murvale");
    return RUN_ALL_TESTS();
}
