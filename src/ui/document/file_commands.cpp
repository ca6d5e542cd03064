// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/document/file_commands.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>
#include <string>

#include "storage/character_file.h"
#include "storage/file_losses.h"
#include "storage/messages.h"
#include "ui/document/recent_files.h"
#include "ui/document/sheet_document.h"
#include "ui/error_display.h"
#include "ui/latin1.h"

namespace vsc::ui {

namespace {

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
    showFileError(latin1(kFileErrorCaption), latin1(reading ? kReadError : kWriteError), detail);
}

std::string filePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

} // namespace

FileCommands::FileCommands(QWidget& window, StatCalc& calc, RecentFiles& recent, SheetDocument& document)
    : window_(window), calc_(calc), recent_(recent), document_(document) {}

QFileDialog* FileCommands::buildFileDialog(const char* name, int acceptMode) {
    auto* dialog = new QFileDialog(&window_);
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setAcceptMode(static_cast<QFileDialog::AcceptMode>(acceptMode));
    // Neither dialog insists that the typed name exists; reading reports a missing file.
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters(nameFilters(kFileFilter));
    dialog->setDefaultSuffix(latin1(kDefaultExtension));
    dialog->setDirectory(latin1(kInitialFolder));
    return dialog;
}

QFileDialog& FileCommands::openDialog() {
    if (!openDialog_)
        openDialog_ = buildFileDialog("OpenDialog1", QFileDialog::AcceptOpen);
    return *openDialog_;
}

QFileDialog& FileCommands::saveDialog() {
    if (!saveDialog_) // the save dialog asks before replacing a file
        saveDialog_ = buildFileDialog("SaveDialog1", QFileDialog::AcceptSave);
    return *saveDialog_;
}

QString FileCommands::chooseFile(QFileDialog& dialog) {
    if (chooser_)
        return chooser_(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void FileCommands::open(const QString& path, const Step& step, const std::function<void()>& settled) {
    FileStatus status = FileStatus::Done;
    FileRead why = FileRead::Read;
    step([&] { status = openCharacterFile(calc_, filePath(path), &why); });
    if (status == FileStatus::Done) {
        recent_.remember(path);
        document_.become(path);
        if (tell_) // what a save said was of the sheet before
            tell_(QString());
    } else if (!QFileInfo::exists(path)) {
        recent_.forget(path); // a recent file that is gone leaves the list
    }
    if (settled)
        settled();
    report(status, path, why);
}

// The file becomes the reference as opening it would make it from the start-up sheet; the sheet
// itself is left alone.
std::optional<SheetInputs> FileCommands::chooseSheetToCompare() {
    const QString path = chooseFile(openDialog());
    if (path.isEmpty())
        return std::nullopt;
    std::string bytes;
    const FileRead why = readCharacterFileBytes(filePath(path), bytes);
    std::optional<SheetInputs> inputs = why == FileRead::Read ? decodeCharacterFile(bytes) : std::nullopt;
    if (!inputs)
        report(FileStatus::ReadFailed, path, why);
    return inputs;
}

// The dialog proposes the file the title names, in its folder, however the sheet came to it; an
// untitled sheet gets an empty name box, never the name of a file saved before.
bool FileCommands::save() {
    QFileDialog& dialog = saveDialog();
    const QString& current = document_.path();
    if (!current.isEmpty())
        dialog.setDirectory(QFileInfo(current).absolutePath());
    dialog.selectFile(current.isEmpty() ? QString() : QFileInfo(current).absoluteFilePath());
    const QString path = chooseFile(dialog);
    if (path.isEmpty())
        return false;
    const FileStatus status = saveCharacterFile(calc_, filePath(path));
    if (status == FileStatus::Done) {
        recent_.remember(path);
        document_.become(path);
        if (tell_) // what the file leaves out of the build, said without a box
            tell_(QString::fromStdString(fileLossNotice(whatTheFileLoses(calc_))));
    }
    report(status, path);
    return status == FileStatus::Done;
}

} // namespace vsc::ui
