// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File > Open Recent: the last files opened or saved, newest first, remembered between sessions.
#include <QString>
#include <QStringList>
#include <functional>

class QMenu;
class QSettings;

namespace vsc::ui {

class RecentFiles {
public:
    // Adds the Open Recent menu to the File menu; choosing one of its files opens it.
    RecentFiles(QMenu& fileMenu, std::function<void(const QString& path)> open);

    const QStringList& files() const { return files_; }
    // The list of the last session, and every change from now on kept there.
    void useSettings(QSettings& settings);
    // A file opened or saved comes first.
    void remember(const QString& path);
    // A file that is gone leaves the list.
    void forget(const QString& path);

private:
    void show();

    QMenu* menu_ = nullptr;
    std::function<void(const QString&)> open_;
    QStringList files_;
    QSettings* settings_ = nullptr;
};

} // namespace vsc::ui
