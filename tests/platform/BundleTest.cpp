/*
 * Checks how Bundle turns a resource name into a path and how it chooses the folder it looks in.
 * The lookup cases run as tables against a small tree that the fixture builds anew for each test,
 * and they compare paths as text. The locate cases lay out a prefix of their own, with a bin
 * folder and whichever resource trees the row asks for. The main bundle case works through a
 * process-wide environment variable, and the empty path case through the working directory, so
 * both put back what they change.
 */
#include "Bundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

// A failed ASSERT leaves only the function it stands in, so a file that cannot be opened marks the
// test as failed but SetUp goes on with the next name.
void touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write("x");
}

// Turns a lookup result into text so that a mismatch prints readable paths. "(absent)" cannot be
// mistaken for a path found in the fixture's bundle, since those are absolute.
std::string text(const std::optional<QString>& path) {
    return path ? path->toStdString() : "(absent)";
}

// A bundle folder inside a temporary folder, with files beside the bundle that a lookup must
// never reach.
class BundleTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        ASSERT_TRUE(QDir(root_.path()).mkpath("bundle/sub"));
        // Needed by the "slash in the type" row: "a" + "." + "/../../outside.wav" gives
        // a./../../outside.wav, which the file system can follow to the real outside.wav only if a
        // folder named "a." exists. Without it the lookup would find nothing even if the type were
        // not checked.
        ASSERT_TRUE(QDir(root_.path()).mkpath("bundle/a."));
        for (const char* name : {"bundle/chalk2.wav", "bundle/Blue Button.png", "bundle/plain",
                                 "bundle/sub/inner.wav", "outside.wav"})
            touch(root_.filePath(name));
    }

    QString bundlePath() const { return root_.filePath("bundle"); }

    QTemporaryDir root_;
};

TEST_F(BundleTest, FindsResourcesByNameAndTypeAndRefusesNamesThatLeaveTheFolder) {
    struct Row {
        const char* name;
        QString resource;
        QString type;
        std::optional<QString> expected; // relative to the bundle
    };
    const Row rows[] = {
        {"name and type", "chalk2", "wav", "chalk2.wav"},
        {"blanks in the name", "Blue Button", "png", "Blue Button.png"},
        {"empty type takes the name as it is", "plain", "", "plain"},
        {"missing resource", "erase3", "wav", std::nullopt},
        {"wrong type", "chalk2", "png", std::nullopt},
        {"a folder is no resource", "sub", "", std::nullopt},
        {"empty name", "", "wav", std::nullopt},
        {"slash in the name", "sub/inner", "wav", std::nullopt},
        {"parent in the name", "../outside", "wav", std::nullopt},
        {"name is dot dot", "..", "", std::nullopt},
        {"name is dot", ".", "", std::nullopt},
        {"name is dot dot with a type", "..", "wav", std::nullopt},
        {"slash in the type", "a", "/../../outside.wav", std::nullopt},
        {"nul in the name", QString("chalk2") + QChar(u'\0') + "x", "wav", std::nullopt},
    };
    const Bundle bundle(bundlePath());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The expected path is built from the bundle's own resourcePath(), so this test covers
        // only the part after the folder; ResourcePathIsAbsoluteAndClean covers the folder itself.
        const auto expected = row.expected
                                  ? std::optional(bundle.resourcePath() + '/' + *row.expected)
                                  : std::nullopt;
        EXPECT_EQ(text(bundle.pathForResourceOfType(row.resource, row.type)), text(expected));
    }
}

TEST_F(BundleTest, FindsResourcesByFileName) {
    struct Row {
        const char* name;
        QString fileName;
        bool found;
    };
    const Row rows[] = {
        {"file with blanks", "Blue Button.png", true},
        {"missing file", "Yellow Button.png", false},
        {"empty name", "", false},
        {"parent path", "../outside.wav", false},
        {"sub folder path", "sub/inner.wav", false},
        {"the folder itself", ".", false},
    };
    const Bundle bundle(bundlePath());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto path = bundle.pathForResource(row.fileName);
        EXPECT_EQ(path.has_value(), row.found) << text(path);
        // A wrongly absent path has already been reported above, and the optional must not be
        // dereferenced then.
        if (path) {
            EXPECT_EQ(*path, bundle.resourcePath() + '/' + row.fileName);
        }
    }
}

TEST_F(BundleTest, ResourcePathIsAbsoluteAndClean) {
    // The path goes into sub and back out and ends in a slash, so it names the bundle folder in an
    // untidy way; resourcePath() has to come out as plain <root>/bundle.
    const Bundle bundle(root_.filePath("bundle/sub/../"));
    EXPECT_EQ(bundle.resourcePath(), QDir::cleanPath(QDir(bundlePath()).absolutePath()));
    EXPECT_TRUE(bundle.pathForResource("chalk2.wav"));
}

TEST_F(BundleTest, AnEmptyFolderPathFindsNothing) {
    // An empty path must stay empty: made absolute, it would turn into the working directory.
    const Bundle bundle{QString()};
    EXPECT_TRUE(bundle.resourcePath().isEmpty());
    // Not even a file of that name in the working directory.
    const QString savedCurrent = QDir::currentPath();
    // With the bundle as working directory, a relative "chalk2.wav" does exist, so a lookup that
    // fell back to relative paths would be caught here.
    QDir::setCurrent(bundlePath());
    EXPECT_FALSE(bundle.pathForResource("chalk2.wav"));
    EXPECT_FALSE(bundle.pathForResourceOfType("chalk2", "wav"));
    // The checks above are EXPECTs, which do not leave the test on failure, so this line still
    // runs and later tests keep their working directory.
    QDir::setCurrent(savedCurrent);
}

TEST(BundleLocateTest, PrefersTheOverrideThenTheBuildTreeThenTheInstallTree) {
    struct Row {
        const char* name;
        bool hasOverride;
        bool hasBuildTree;
        bool hasInstallTree;
        const char* expected; // relative to the prefix
    };
    const Row rows[] = {
        {"override wins over both trees", true, true, true, "elsewhere"},
        {"build tree before install tree", false, true, true, "resources"},
        {"install tree", false, false, true, "share/murvale/resources"},
        {"neither: the install tree's place", false, false, false, "share/murvale/resources"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir prefix;
        ASSERT_TRUE(prefix.isValid());
        QDir dir(prefix.path());
        ASSERT_TRUE(dir.mkpath("bin"));
        if (row.hasBuildTree) {
            ASSERT_TRUE(dir.mkpath("resources"));
        }
        if (row.hasInstallTree) {
            ASSERT_TRUE(dir.mkpath("share/murvale/resources"));
        }
        // The "elsewhere" folder is never created, so an override has to be taken as given,
        // without a test for its existence.
        const QString override = row.hasOverride ? dir.filePath("elsewhere") : QString();
        // The second argument is the executable's folder. The trees lie beside it: from
        // <prefix>/bin the build tree is <prefix>/resources and the install tree
        // <prefix>/share/murvale/resources.
        const Bundle bundle = Bundle::locate(override, dir.filePath("bin"));
        EXPECT_EQ(bundle.resourcePath().toStdString(),
                  QDir::cleanPath(dir.absoluteFilePath(row.expected)).toStdString());
    }
}

// Puts MURVALE_RESOURCES back as it was when the test ends.
class EnvironmentGuard {
public:
    EnvironmentGuard()
        : saved_(qgetenv("MURVALE_RESOURCES")),
          wasSet_(qEnvironmentVariableIsSet("MURVALE_RESOURCES")) {}
    ~EnvironmentGuard() {
        if (wasSet_)
            qputenv("MURVALE_RESOURCES", saved_);
        else
            qunsetenv("MURVALE_RESOURCES");
    }

private:
    QByteArray saved_;
    // qgetenv gives an empty array both for an unset variable and for one set to nothing; this
    // flag keeps the two apart so the destructor can restore either.
    bool wasSet_;
};

TEST(BundleMainTest, MainBundleFollowsTheEnvironmentAndFallsBackBesideTheExecutable) {
    EnvironmentGuard guard;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    qputenv("MURVALE_RESOURCES", folder.path().toUtf8());
    EXPECT_EQ(Bundle::mainBundle().resourcePath(), QDir::cleanPath(folder.path()));

    // A variable set to nothing counts as no override. The calls before and after this line expect
    // different folders, so mainBundle() must read the variable anew and not keep its first
    // answer.
    qputenv("MURVALE_RESOURCES", "");
    const QString besideExecutable =
        Bundle::locate(QString(), QCoreApplication::applicationDirPath()).resourcePath();
    EXPECT_EQ(Bundle::mainBundle().resourcePath(), besideExecutable);
    // Holds for either tree, since both lie under the parent of the executable's folder.
    EXPECT_TRUE(besideExecutable.startsWith(
        QDir::cleanPath(QCoreApplication::applicationDirPath() + "/..")));
}

} // namespace
