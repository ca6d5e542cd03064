// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sheet as a document: the file it came from or was saved to, whether it has changed since,
// shown in the window's title, and the question before changes are dropped by closing the window.
#include <QString>
#include <functional>

#include "engine/stat_calc.h"

class QWidget;

namespace vsc::ui {

class SheetDocument {
public:
    // The sheet as it stands is an untitled document. `save` is File > Save: true when the sheet
    // was written.
    SheetDocument(QWidget& window, const StatCalc& calc, std::function<bool()> save);

    // Whether the sheet now differs from what its file holds (or, untitled, from the sheet it
    // started as).
    bool isModified() const;
    // The sheet now stands for the file at path, as opened or saved.
    void become(const QString& path);
    // The file the title names, or an empty text while untitled.
    const QString& path() const { return path_; }
    // The title after the sheet changed.
    void showState();
    // Closing with unsaved changes asks first: true when the window may close.
    bool mayClose();

private:
    QWidget& window_;
    const StatCalc& calc_;
    std::function<bool()> save_;
    QString path_;
    SheetInputs savedInputs_; // the inputs as last opened or saved
};

} // namespace vsc::ui
