// SPDX-License-Identifier: GPL-3.0-or-later
// File > Open, File > Save and Edit > Compare with File...: the two file dialogs and the
// character file.
#include <QDir>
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

// Why a file could not be read, in the reader's words: what the reader found, or, for a file it
// read whole, that it ends before its last byte.
QString readProblem(FileRead why, const QString& path) {
    switch (why) {
    case FileRead::NotFound: return QStringLiteral("not found");
    case FileRead::NotRegular: return QStringLiteral("not a regular file");
    case FileRead::PermissionDenied: return QStringLiteral("permission denied");
    case FileRead::TooLarge: return QStringLiteral("too large for a character file");
    case FileRead::IoError: return QStringLiteral("the system could not read it");
    case FileRead::Read: break;
    }
    return QStringLiteral("not a character file: it ends too early (%1 bytes)").arg(QFileInfo(path).size());
}

// Why a file could not be written, worked out from the file and its folder as they stand now.
QString writeProblem(const QString& path) {
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    if (!folder.exists())
        return QStringLiteral("the folder is not found");
    if (info.exists() && !info.isFile())
        return QStringLiteral("not a regular file");
    if (!folder.isWritable() || (info.exists() && !info.isWritable()))
        return QStringLiteral("permission denied");
    return QStringLiteral("the sheet holds a line break that the file cannot keep, or the disk refused it");
}

// The message word for word, and under it which file and why.
void report(FileStatus status, const QString& path, FileRead why = FileRead::Read) {
    if (status == FileStatus::Done)
        return;
    const bool reading = status == FileStatus::ReadFailed;
    const QString detail =
        QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(QFileInfo(path).fileName()),
                                     reading ? readProblem(why, path) : writeProblem(path));
    ui::showFileError(latin1(kFileErrorCaption), latin1(reading ? kReadError : kWriteError), detail);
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
    FileRead why = FileRead::Read;
    session_.step([&] { status = openCharacterFile(calc(), filePath(path), &why); });
    if (status == FileStatus::Done) {
        rememberFile(path);
        becomeDocument(path);
    } else if (!QFileInfo::exists(path)) {
        forgetFile(path); // a recent file that is gone leaves the list
    }
    report(status, path, why);
}

void TForm1::openFileFromOutside(const QString& path) {
    FileStatus status = FileStatus::Done;
    FileRead why = FileRead::Read;
    session_.startWith([&] { status = openCharacterFile(calc(), filePath(path), &why); });
    if (status == FileStatus::Done) {
        rememberFile(path);
        becomeDocument(path);
    } else if (!QFileInfo::exists(path)) {
        forgetFile(path);
    }
    report(status, path, why);
}

// The file becomes the reference as opening it would make it from the start-up sheet; the sheet
// itself is left alone. A file that cannot be read leaves the reference as it was.
void TForm1::compareWithFile() {
    const QString path = chooseFile(openDialog());
    if (path.isEmpty())
        return;
    std::string bytes;
    const FileRead why = readCharacterFileBytes(filePath(path), bytes);
    const std::optional<SheetInputs> inputs =
        why == FileRead::Read ? decodeCharacterFile(bytes) : std::nullopt;
    if (!inputs) {
        report(FileStatus::ReadFailed, path, why);
        return;
    }
    session_.pinOpened(*inputs);
    showReference();
}

void TForm1::Save1Click() { saveSheet(); }

bool TForm1::saveSheet() {
    const QString path = chooseFile(saveDialog());
    if (path.isEmpty())
        return false;
    const FileStatus status = saveCharacterFile(calc(), filePath(path));
    if (status == FileStatus::Done) {
        rememberFile(path);
        becomeDocument(path);
    }
    report(status, path);
    return status == FileStatus::Done;
}

} // namespace vsc
