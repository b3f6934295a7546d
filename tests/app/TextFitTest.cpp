// Every text the program sets on its widgets fits them, in English and in each translation, at
// 1×: the alerts (the save's, the failed save's, the export's, the quit question), the notice
// line's every sentence, the export bar's labels, the export dialog's rows and the save button's
// menu, laid out as the program shows them. A label that wraps needs no more height than it has
// and no unbreakable piece wider than its line; one that does not wrap is as wide as its text;
// a button and a combo box are as wide as theirs. The export dialog's list shows its Size and
// Date Modified columns whole.

#include "AppFixture.h"
#include "ExportController.h"
#include "ExportDialog.h"
#include "ExportFileChoice.h"
#include "ExportProgressBar.h"
#include "Failure.h"
#include "SaveButtonMenu.h"
#include "Translations.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTreeView>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

namespace {

// Runs until it is cancelled, so the bar stays up; or ends at once, so the export is done.
class HeldJob : public ExportJob {
public:
    explicit HeldJob(bool ends) : ends_(ends) {}

    // With ends_ set the loop is skipped and the job returns Done whatever the cancel flag says.
    // Otherwise it looks at the flag about every 2 ms and can end only as Cancelled. Step 1 of 4
    // is reported first in both cases.
    Outcome run(const Progress& progress, const std::atomic<bool>& cancelled) override {
        progress(1, 4);
        while (!ends_ && !cancelled)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return ends_ ? Ended::Done : Ended::Cancelled;
    }

private:
    bool ends_;
};

// Drops the mnemonic marks, which are not drawn as characters. A doubled && stands for one drawn
// ampersand, so it is parked as \x01 before the single ones go: "&Ink && paper" becomes "Ink &
// paper".
QString plain(const QString& text) {
    QString shown = text;
    return shown.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// The widest piece of text that the line breaker cannot break.
int widestPiece(const QString& text, const QFontMetrics& metrics) {
    // Each boundary closes the piece begun at the last one, so "Show in folder" is measured as
    // "Show", "in" and "folder". The trim is needed because the space at a break belongs to the
    // piece before it but needs no room on the line. Empty text gives 0.
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    int widest = 0;
    qsizetype start = 0;
    while (breaks.toNextBoundary() != -1) {
        const qsizetype end = breaks.position();
        widest =
            std::max(widest, metrics.horizontalAdvance(text.mid(start, end - start).trimmed()));
        start = end;
    }
    return widest;
}

// What of a widget's texts does not fit it, one sentence each.
void findCut(const QLabel& label, std::vector<std::string>& cut) {
    const QString text = label.text();
    // Rich text is passed over because the font metrics would measure its tags as if they were
    // drawn.
    if (text.isEmpty() || Qt::mightBeRichText(text))
        return;
    const QFontMetrics metrics(label.font());
    // contentsRect() leaves out the frame but not the label's own margin, so the margin is taken
    // off as well.
    const QRect area = label.contentsRect().marginsRemoved(
        QMargins(label.margin(), label.margin(), label.margin(), label.margin()));
    const std::string name = "the label \"" + text.toStdString() + "\"";
    if (label.wordWrap()) {
        // heightForWidth() counts the margins itself, so it is compared with the label's full
        // height and not with the area's.
        if (label.heightForWidth(label.width()) > label.height())
            cut.push_back(name + " needs " + std::to_string(label.heightForWidth(label.width())) +
                          " px of height and has " + std::to_string(label.height()));
        // A word too long for its line sticks out sideways without adding a line, which the height
        // test cannot see.
        if (widestPiece(plain(text), metrics) > area.width())
            cut.push_back(name + " has a word wider than its line");
        return;
    }
    // TextShowMnemonic keeps the & marks out of the width, so the text goes in as it was set,
    // without plain().
    const QSize needed = metrics.size(Qt::TextShowMnemonic, text);
    if (needed.width() > area.width() || needed.height() > area.height())
        cut.push_back(name + " needs " + std::to_string(needed.width()) + " × " +
                      std::to_string(needed.height()) + " px and has " +
                      std::to_string(area.width()) + " × " + std::to_string(area.height()));
}

void findCut(const QAbstractButton& button, std::vector<std::string>& cut) {
    if (button.text().isEmpty())
        return;
    // The hint comes from the style and takes in the frame and padding, so a button can fail here
    // although its bare words would fit.
    const QSize hint = button.sizeHint();
    if (hint.width() > button.width() || hint.height() > button.height())
        cut.push_back("the button \"" + plain(button.text()).toStdString() + "\" needs " +
                      std::to_string(hint.width()) + " px and has " +
                      std::to_string(button.width()));
}

void findCut(const QComboBox& box, std::vector<std::string>& cut) {
    QStyleOptionComboBox option;
    option.initFrom(&box);
    // The edit field is the part the style leaves for text beside the arrow. Every choice is
    // measured against it, not just the current one, since the user may pick another.
    const QRect field = box.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                    QStyle::SC_ComboBoxEditField, &box);
    for (int i = 0; i < box.count(); ++i)
        if (box.fontMetrics().horizontalAdvance(box.itemText(i)) > field.width())
            cut.push_back("the choice \"" + box.itemText(i).toStdString() + "\" is wider than " +
                          std::to_string(field.width()) + " px");
}

// Every shown label, button and combo box of a widget and the widgets in it.
std::vector<std::string> cutTexts(QWidget* root) {
    std::vector<std::string> cut;
    // findChildren() returns descendants only, so the root is put in front: the notice line, for
    // one, is itself a label.
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        // isVisibleTo() tells whether a widget would show if the window did, so whatever the
        // program has hidden is skipped. The root is checked even when it is hidden.
        if (!widget->isVisibleTo(root->window()) && widget != root)
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            findCut(*label, cut);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            findCut(*button, cut);
        else if (const auto* box = qobject_cast<const QComboBox*>(widget))
            findCut(*box, cut);
    }
    return cut;
}

// The lines of a word-wrapped label, broken as the label breaks them in its contents' width.
std::vector<QString> linesOf(const QLabel& label) {
    // The label does not tell where it breaks its text, so the same text, font and alignment are
    // laid out a second time here.
    QTextLayout layout(label.text(), label.font());
    QTextOption option(label.alignment());
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    std::vector<QString> lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width must be set before the line's start and length are read: it decides how much
        // text the line takes and so where the next one begins. A line keeps the space it was
        // broken at, so callers trim it.
        line.setLineWidth(label.contentsRect().width());
        lines.push_back(label.text().mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    return lines;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines)
        all += "\n  " + line;
    return all;
}

// Lays a window out as it is shown.
void settle(QWidget* widget) {
    if (!widget)
        return;
    widget->show();
    // The first round delivers the events of showing, which may make the layout stale. activate()
    // then redoes it at once, and the second round delivers the resizes that follow, so sizes read
    // afterwards are final.
    QCoreApplication::processEvents();
    if (widget->layout())
        widget->layout()->activate();
    QCoreApplication::processEvents();
}

} // namespace

class TextFit : public AppFixture, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        // The locale and the translations come before AppFixture::SetUp(), so that the texts set
        // from there on are already in the language under test.
        QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
        translations.emplace(QStringLiteral(MURVALE_TEST_RESOURCES_DIR "/../translations"));
        // jobsEnd is read when a job is made, not when this function is set, so a test can switch
        // from held to finished jobs between two exports.
        makeExportJob = [this](ExportRequest) -> std::unique_ptr<ExportJob> {
            return std::make_unique<HeldJob>(jobsEnd);
        };
        AppFixture::SetUp();
        settleLaunch();
    }

    void TearDown() override {
        // A held job ends only by a cancel, so the cancel has to come before the wait. The
        // controller goes before the translations its texts came from, and the locale is put back
        // for the tests that follow in the same process.
        exports().cancelExport();
        waitForExportEnd();
        controller.reset();
        translations.reset();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    ExportController& exports() const { return *controller->exportController(); }

    void waitForExportEnd() {
        // The limit only bounds the wait: when it runs out the method returns without failing the
        // test.
        const QDeadlineTimer deadline(20000);
        while (exports().isExporting() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    void choose(const QString& path) { chooseExportFile(exports().dialog(), path); }

    void expectFits(QWidget* widget, const char* what) {
        SCOPED_TRACE(what);
        // A missing widget is reported here and ends the helper before cutTexts() would use the
        // null pointer.
        ASSERT_TRUE(widget);
        settle(widget);
        const std::vector<std::string> cut = cutTexts(widget);
        EXPECT_TRUE(cut.empty()) << what << " in " << GetParam() << ":" << joined(cut);
    }

    std::optional<Translations> translations;
    bool jobsEnd = false;
};

TEST_P(TextFit, TheAlertsTextsFit) {
    drawStroke({{100, 100}, {200, 200}});
    // The capture waits for the panel's slide, so the slide is finished, the manual run loop is
    // moved on, and the album's write is waited for. The last event round lets the result reach
    // the window as an alert.
    controller->saveButton();
    finish(panelAnimation());
    runLoop.advanceBy(0.5);
    album.waitForPending();
    QCoreApplication::processEvents();
    expectFits(currentAlert(), "the save's alert");
    currentAlert()->close();

    // A file where the Pictures folder's Murvale goes: the save says why it failed.
    QDir(album.folder()).removeRecursively();
    QFile blocker(album.folder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    controller->saveButton();
    finish(panelAnimation());
    runLoop.advanceBy(0.5);
    album.waitForPending();
    QCoreApplication::processEvents();
    expectFits(currentAlert(), "the failed save's alert");
    currentAlert()->close();
    // The blocking file goes again, because the export below takes its path inside a folder of
    // that name.
    QFile::remove(album.folder());

    // Set before the export starts, so that its job ends as Done and the message comes up. The job
    // writes no picture.
    jobsEnd = true;
    exports().exportPicture();
    choose(QDir(album.folder()).filePath("fits.png"));
    waitForExportEnd();
    expectFits(exports().message(), "the export's alert");

    const std::filesystem::path folder = documents();
    // With a plain file in the folder's place the drawing cannot be stored, so close() is refused
    // and the quit question appears instead.
    std::filesystem::remove_all(folder);
    std::ofstream(folder) << "a file where the folder goes";
    EXPECT_FALSE(controller->window()->close());
    expectFits(quitQuestion(), "the quit question");
    quitQuestion()->close();
    std::filesystem::remove(folder);
}

TEST_P(TextFit, EveryNoticeFits) {
    const struct {
        const char* name;
        Failure failure;
    } failures[] = {
        {"disk full", Failure::fromErrno(ENOSPC)},
        {"not permitted", Failure::fromErrno(EACCES)},
        {"no folder", Failure::noDocumentsDirectory(ENOTDIR)},
        {"other", Failure::fromErrno(EIO)},
    };
    for (const auto& row : failures) {
        noticeLine()->showNotice(autosave()->describe(row.failure));
        expectFits(noticeLine(), row.name);
        // Its lines as the label breaks them: the last one is no lone short word left over.
        const std::vector<QString> lines = linesOf(*noticeLine());
        // back() below needs at least one line.
        ASSERT_FALSE(lines.empty());
        const QFontMetrics metrics(noticeLine()->font());
        int widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line.trimmed()));
        const QString last = lines.back().trimmed();
        // A path that cannot be broken may leave one word over at any width; then the notice is
        // at least as narrow as its lines allow, which makes the last line as long as it can be.
        const bool narrowest =
            noticeLine()->heightForWidth(noticeLine()->width() - 2) > noticeLine()->height();
        // More than one word on the last line is enough. A single one must reach two fifths of the
        // widest line: with a widest line of 300 px, 120 px passes (600 >= 600) and 119 px fails.
        // Japanese, written without spaces, goes by this width as well. The notice counts as
        // narrowest when 2 px less width would cost it more height.
        EXPECT_TRUE(lines.size() == 1 || last.contains(QLatin1Char(' ')) ||
                    metrics.horizontalAdvance(last) * 5 >= widest * 2 || narrowest)
            << row.name << " in " << GetParam() << " ends in a lone word: \""
            << QStringList(lines.begin(), lines.end()).join(QLatin1Char('|')).toStdString() << "\"";
    }
}

TEST_P(TextFit, TheExportBarsLabelsFit) {
    drawStroke({{100, 100}, {200, 200}});
    exports().exportPicture();
    choose(QDir(album.folder()).filePath("fits.png"));
    expectFits(exports().progressBar(), "the picture's export");
    // A second export does not start while one is running, so each is cancelled and waited for
    // before the next. The print at the end is left to TearDown().
    exports().cancelExport();
    waitForExportEnd();

    exports().exportReplayVideo();
    choose(QDir(album.folder()).filePath("fits.webm"));
    expectFits(exports().progressBar(), "the video's export");
    exports().cancelExport();
    waitForExportEnd();

    auto printer = std::make_shared<QPrinter>();
    // Writing PDF to a named file needs no printer on the machine that runs the test.
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QDir(album.folder()).filePath("fits.pdf"));
    exports().startPrint(printer, board->drawingSnapshot(), PicturePrint::Background::Board);
    expectFits(exports().progressBar(), "the print");
}

TEST_P(TextFit, TheExportDialogsRowsAndColumnsFit) {
    QDir().mkpath(album.folder());
    // One file of each kind, so that the picture's dialog and the video's both have a row to
    // measure.
    for (const char* name :
         {"Murvale 2026-12-19 08.24.32.png", "Murvale 2026-12-19 08.24.32.webm"}) {
        QFile existing(QDir(album.folder()).filePath(name));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write(QByteArray(123456, 'x'));
    }
    for (const bool picture : {true, false}) {
        SCOPED_TRACE(picture ? "picture" : "video");
        picture ? exports().exportPicture() : exports().exportReplayVideo();
        ExportDialog* dialog = exports().dialog();
        expectFits(dialog, "the export dialog");
        auto* list = dialog->findChild<QTreeView*>("treeView");
        ASSERT_TRUE(list);
        // The dialog's file list is filled in the background, so it can still be empty right after
        // the dialog is shown.
        const QDeadlineTimer deadline(10000);
        while (list->model()->rowCount(list->rootIndex()) == 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        ASSERT_GT(list->model()->rowCount(list->rootIndex()), 0);
        const QModelIndex row = list->model()->index(0, 0, list->rootIndex());
        QHeaderView* header = list->header();
        // Column 0, the file name, is left out: only the columns after it must show their text
        // whole.
        for (int column = 1; column < header->count(); ++column) {
            SCOPED_TRACE(column);
            const QString shown = row.siblingAtColumn(column).data().toString();
            const int needed = list->fontMetrics().horizontalAdvance(shown);
            EXPECT_GE(header->sectionSize(column), needed) << shown.toStdString();
            // A column wide enough for its text can still lie partly outside the list. One that
            // starts at 300 px with 90 px of text needs a viewport of at least 390 px.
            EXPECT_LE(header->sectionViewportPosition(column) + needed, list->viewport()->width())
                << shown.toStdString() << " runs out of the list";
        }
        // Closed here so that the next round measures a dialog of its own kind.
        dialog->close();
    }
}

TEST_P(TextFit, TheMenusItemsFit) {
    exports().menu()->popUp();
    QMenu* menu = exports().menu()->ensureMenu();
    settle(menu);
    const QFontMetrics metrics(menu->font());
    for (QAction* action : menu->actions()) {
        SCOPED_TRACE(action->text().toStdString());
        // Text and shortcut stand side by side in one row, so their widths add up; an action
        // without a shortcut adds 0. The gap between them is not counted, which makes this the
        // least width a row needs.
        const int needed =
            metrics.horizontalAdvance(plain(action->text())) +
            metrics.horizontalAdvance(action->shortcut().toString(QKeySequence::NativeText));
        EXPECT_GE(menu->actionGeometry(action).width(), needed);
    }
    menu->close();
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TextFit,
                         testing::Values("en_US", "de_DE", "fr_FR", "es_ES", "it_IT", "pt_BR",
                                         "pl_PL", "nl_NL", "ja_JP"),
                         [](const testing::TestParamInfo<const char*>& language) {
                             // The locale becomes part of the test's name, where googletest takes
                             // only letters, digits and underscores: "de_DE" is accepted, "de-DE"
                             // would not be.
                             return std::string(language.param);
                         });
