// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/error_display.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/plain_text.h"

namespace vsc::ui {

namespace {
MessageSink& sink() {
    static MessageSink current;
    return current;
}

void messageBox(const QString& caption, const QString& text, QMessageBox::StandardButtons buttons,
                const QString& detail = QString()) {
    if (sink()) {
        sink()(caption, text, detail);
        return;
    }
    QMessageBox box(QMessageBox::Critical, caption, text, buttons, QApplication::activeWindow());
    // A message never holds markup; the detail names a file, whose name may look like markup
    // (the informative text has no plain-text setting of its own).
    box.setTextFormat(Qt::PlainText);
    if (!detail.isEmpty())
        box.setInformativeText(plainTip(detail));
    box.exec();
}
} // namespace

void setMessageSink(MessageSink s) { sink() = std::move(s); }

void showError(const QString& text) { messageBox(QString::fromLatin1(kProgramTitle), text, QMessageBox::Ok); }

void showFileError(const QString& caption, const QString& text, const QString& detail) {
    messageBox(caption, text, QMessageBox::Ok | QMessageBox::Cancel, detail);
}

} // namespace vsc::ui
