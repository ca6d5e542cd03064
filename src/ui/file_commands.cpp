// SPDX-License-Identifier: GPL-3.0-or-later
// File > Open, File > Save and Edit > Compare with File...: the two file dialogs and the
// character file.
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>
#include <optional>
#include <string>

#include "storage/character_file.h"
#include "storage/messages.h"
#include "ui/error_display.h"
#include "ui/latin1.h"
#include "ui/main_window.h"

namespace vsc {

namespace {

using ui::latin1;

// What the open and save dialogs offer.
constexpr std::string_view kFileFilter = "Vanthir Stat Calc (*.vth)|*.vth|All Files (*.*)|*.*";
constexpr std::string_view kDefaultExtension = "vth";
constexpr std::string_view kInitialFolder = ".";

// "Text (*.a)|*.a|All (*.*)|*.*" as Qt's name filters. "*.*" means every file, with or without
// a dot, as it does on the desktop the filter was written for.
QStringList nameFilters(std::string_view filter) {
    const QStringList parts = latin1(filter).split(QLatin1Char('|'));
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString text = parts[i];
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        if (patterns == QLatin1String("*.*"))
            patterns = QStringLiteral("*");
        const qsizetype open = text.lastIndexOf(QLatin1String(" ("));
        if (open >= 0)
            text.truncate(open);
        out << QStringLiteral("%1 (%2)").arg(text, patterns);
    }
    return out;
}

void report(FileStatus status) {
    switch (status) {
    case FileStatus::Done: return;
    case FileStatus::ReadFailed: ui::showFileError(latin1(kFileErrorCaption), latin1(kReadError)); return;
    case FileStatus::WriteFailed: ui::showFileError(latin1(kFileErrorCaption), latin1(kWriteError)); return;
    }
}

std::string filePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

} // namespace

QFileDialog* TForm1::buildFileDialog(const char* name, int acceptMode) {
    auto* dialog = new QFileDialog(this);
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setAcceptMode(static_cast<QFileDialog::AcceptMode>(acceptMode));
    // Neither dialog insists that the typed name exists; reading reports a missing file.
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters(nameFilters(kFileFilter));
    dialog->setDefaultSuffix(latin1(kDefaultExtension));
    dialog->setDirectory(latin1(kInitialFolder));
    return dialog;
}

QFileDialog& TForm1::openDialog() {
    if (!OpenDialog1)
        OpenDialog1 = buildFileDialog("OpenDialog1", QFileDialog::AcceptOpen);
    return *OpenDialog1;
}

QFileDialog& TForm1::saveDialog() {
    if (!SaveDialog1) // the save dialog asks before replacing a file
        SaveDialog1 = buildFileDialog("SaveDialog1", QFileDialog::AcceptSave);
    return *SaveDialog1;
}

QString TForm1::chooseFile(QFileDialog& dialog) {
    if (fileChooser_)
        return fileChooser_(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void TForm1::Open1Click() {
    const QString path = chooseFile(openDialog());
    if (!path.isEmpty())
        openFile(path);
}

void TForm1::openFile(const QString& path) {
    FileStatus status = FileStatus::Done;
    userStep([&] { status = openCharacterFile(*calc_, filePath(path)); });
    if (status == FileStatus::Done)
        rememberFile(path);
    else if (!QFileInfo::exists(path))
        forgetFile(path); // a recent file that is gone leaves the list
    report(status);
}

// The file becomes the reference as opening it would make it from the start-up sheet; the sheet
// itself is left alone. A file that cannot be read leaves the reference as it was.
void TForm1::compareWithFile() {
    const QString path = chooseFile(openDialog());
    if (path.isEmpty())
        return;
    const std::optional<std::string> bytes = readWholeFile(filePath(path));
    const std::optional<SheetInputs> inputs = bytes ? decodeCharacterFile(*bytes) : std::nullopt;
    if (!inputs) {
        report(FileStatus::ReadFailed);
        return;
    }
    comparison_.pinOpened(*inputs);
    showReference();
}

void TForm1::Save1Click() {
    const QString path = chooseFile(saveDialog());
    if (path.isEmpty())
        return;
    const FileStatus status = saveCharacterFile(*calc_, filePath(path));
    if (status == FileStatus::Done)
        rememberFile(path);
    report(status);
}

} // namespace vsc
