/*
 * Ties closing to a successful save: when the save fails, mayClose() refuses at once and leaves a
 * non-modal question open. Choosing to quit there sets a flag and closes all windows, and from
 * then on mayClose() agrees without saving.
 */
#include "QuitPolicy.h"

#include "Failure.h"

#include <QApplication>
#include <QPushButton>

QuitPolicy::QuitPolicy(Parts parts)
    : parts_(std::move(parts)), context_(std::make_unique<QObject>()) {}

QuitPolicy::~QuitPolicy() = default;

bool QuitPolicy::mayClose() {
    if (quitAnyway_)
        return true;
    const SaveResult saved = parts_.save();
    if (!saved.error())
        return true;
    askWhetherToQuit(parts_.describe(*saved.error()));
    return false;
}

void QuitPolicy::askWhetherToQuit(const QString& reason) {
    if (question_)
        question_->close();
    auto* question = new QMessageBox(QMessageBox::Warning, tr("Quit Murvale?"),
                                     reason + "\n\n" + tr("Quit anyway and lose the new strokes?"),
                                     QMessageBox::NoButton, parts_.window);
    question->setWindowModality(Qt::NonModal);
    question->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* quit = question->addButton(tr("Quit anyway"), QMessageBox::DestructiveRole);
    QPushButton* stay = question->addButton(tr("Stay"), QMessageBox::RejectRole);
    question->setDefaultButton(stay);
    question->setEscapeButton(stay);
    // With context_ as receiver, the connection ends with this object. The flag is set before
    // closing, or mayClose() would save and ask again.
    QObject::connect(quit, &QPushButton::clicked, context_.get(), [this] {
        quitAnyway_ = true;
        QApplication::closeAllWindows();
    });
    question_ = question;
    question->show();
}
