// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File > Open, File > Save and what Edit > Compare with File... reads: the two file dialogs and
// the character file, each failure reported with which file and why.
#include <QString>
#include <functional>
#include <optional>

#include "engine/stat_calc.h"

class QFileDialog;
class QWidget;

namespace vsc::ui {

class RecentFiles;
class SheetDocument;

class FileCommands {
public:
    // How a file dialog is run: the default shows it modally and returns the chosen file, or an
    // empty string when cancelled. Tests put their own chooser here.
    using FileChooser = std::function<QString(QFileDialog& dialog)>;
    // How the window sends one call into the calculator (as an undo step, say).
    using Step = std::function<void(const std::function<void()>& handler)>;

    FileCommands(QWidget& window, StatCalc& calc, RecentFiles& recent, SheetDocument& document);

    void setFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }
    // Where a save says what the file does not keep of the build (an empty text when it keeps it
    // all): the window's status bar.
    void setNotice(std::function<void(const QString&)> tell) { tell_ = std::move(tell); }
    QString chooseFile(QFileDialog& dialog);
    // The two file dialogs, built the first time they are wanted: they cost start-up time and
    // memory that most sessions never use.
    QFileDialog& openDialog();
    QFileDialog& saveDialog();

    // Opens a character file, read through `step`: the file becomes the document and the newest
    // recent file; a file that cannot be read changes nothing and is reported once `settled` has
    // run (and a recent file that is gone leaves the list).
    void open(const QString& path, const Step& step, const std::function<void()>& settled = {});
    // File > Save: true when the sheet was written.
    bool save();
    // The file chosen in the open dialog, read as opening it would read it into the start-up
    // sheet; nothing when cancelled, or when the file cannot be read (reported).
    std::optional<SheetInputs> chooseSheetToCompare();

private:
    QFileDialog* buildFileDialog(const char* name, int acceptMode);

    QWidget& window_;
    StatCalc& calc_;
    RecentFiles& recent_;
    SheetDocument& document_;
    FileChooser chooser_;
    std::function<void(const QString&)> tell_;
    QFileDialog* openDialog_ = nullptr;
    QFileDialog* saveDialog_ = nullptr;
};

} // namespace vsc::ui
