// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/document/sheet_document.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QWidget>

#include "ui/error_display.h"

namespace vsc::ui {

namespace {
// "Untitled" before the first open or save.
QString documentName(const QString& path) {
    return path.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(path).fileName();
}
} // namespace

SheetDocument::SheetDocument(QWidget& window, const StatCalc& calc, std::function<bool()> save)
    : window_(window), calc_(calc), save_(std::move(save)) {
    // The inputs at this moment become the ones later changes are measured against, so calc must
    // already hold the start-up sheet.
    become(QString());
}

// Values are compared and no flag is kept, so a change that is taken back leaves the sheet
// unmodified again.
bool SheetDocument::isModified() const { return calc_.inputs() != savedInputs_; }

void SheetDocument::become(const QString& path) {
    path_ = path;
    // Taken before showState(), which compares with it: the other way round the title could keep
    // its "*" after a save.
    savedInputs_ = calc_.inputs();
    showState();
}

// An untitled sheet as it started keeps the program's own title alone.
void SheetDocument::showState() {
    const QString program = QString::fromLatin1(kProgramTitle);
    const bool modified = isModified();
    if (path_.isEmpty() && !modified) {
        window_.setWindowTitle(program);
        return;
    }
    window_.setWindowTitle(
        QStringLiteral("%1%2 \u2014 %3")
            .arg(documentName(path_), modified ? QStringLiteral("*") : QString(), program));
}

bool SheetDocument::mayClose() {
    if (!isModified())
        return true;
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kProgramTitle),
                    QStringLiteral("Save the changes to %1 before closing?").arg(documentName(path_)),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &window_);
    box.setObjectName(QStringLiteral("UnsavedChanges"));
    box.setInformativeText(QStringLiteral("Changes that are not saved are lost."));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    // A save that is cancelled or fails returns false, which keeps the window open.
    case QMessageBox::Save: return save_();
    case QMessageBox::Discard: return true;
    default: return false;
    }
}

} // namespace vsc::ui
