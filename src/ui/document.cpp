// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet as a document: the file it came from or was saved to, whether it has changed since,
// shown in the title, and the question before changes are dropped by closing the window.
#include <QCloseEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "ui/about_window.h"
#include "ui/error_display.h"
#include "ui/main_window.h"

namespace vsc {

namespace {
// "Untitled" before the first open or save.
QString documentName(const QString& path) {
    return path.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(path).fileName();
}
} // namespace

bool TForm1::isModified() const { return !savedInputs_ || calc().inputs() != *savedInputs_; }

void TForm1::becomeDocument(const QString& path) {
    documentPath_ = path;
    savedInputs_ = calc().inputs();
    showDocumentState();
}

// An untitled sheet as it started keeps the program's own title alone.
void TForm1::showDocumentState() {
    const QString program = QString::fromLatin1(ui::kProgramTitle);
    const bool modified = isModified();
    if (documentPath_.isEmpty() && !modified) {
        setWindowTitle(program);
        return;
    }
    setWindowTitle(
        QStringLiteral("%1%2 \u2014 %3")
            .arg(documentName(documentPath_), modified ? QStringLiteral("*") : QString(), program));
}

bool TForm1::mayClose() {
    session_.endTyping();
    if (!isModified())
        return true;
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(ui::kProgramTitle),
                    QStringLiteral("Save the changes to %1 before closing?").arg(documentName(documentPath_)),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("UnsavedChanges"));
    box.setInformativeText(QStringLiteral("Changes that are not saved are lost."));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save: return saveSheet();
    case QMessageBox::Discard: return true;
    default: return false;
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    bool close = true;
    ui::guarded([&] { close = mayClose(); });
    if (!close) {
        event->ignore();
        return;
    }
    if (Form3)
        Form3->hide();
    QMainWindow::closeEvent(event);
}

} // namespace vsc
