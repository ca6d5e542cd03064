// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/error_display.h"

#include <QApplication>
#include <QMessageBox>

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
    if (!detail.isEmpty())
        box.setInformativeText(detail);
    box.setTextFormat(Qt::PlainText); // a message never holds markup
    box.exec();
}
} // namespace

void setMessageSink(MessageSink s) { sink() = std::move(s); }

void showError(const QString& text) { messageBox(QString::fromLatin1(kProgramTitle), text, QMessageBox::Ok); }

void showFileError(const QString& caption, const QString& text, const QString& detail) {
    messageBox(caption, text, QMessageBox::Ok | QMessageBox::Cancel, detail);
}

} // namespace vsc::ui
