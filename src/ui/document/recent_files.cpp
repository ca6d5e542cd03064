// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/document/recent_files.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace vsc::ui {

namespace {
// Keeps a list of absolute file paths and mirrors it in a submenu. Changes to the list end in
// show(), which rebuilds the menu from files_ and, once useSettings() has given a store, writes
// the list there too. The menu items hand their path to the callback given at construction, and
// "Clear List" empties the list through show() as well.
constexpr int kRecentFiles = 8;
const QString kRecentKey = QStringLiteral("recentFiles");
} // namespace

RecentFiles::RecentFiles(QMenu& fileMenu, std::function<void(const QString& path)> open)
    : menu_(fileMenu.addMenu(QStringLiteral("Open &Recent"))), open_(std::move(open)) {
    menu_->setObjectName(QStringLiteral("OpenRecent1"));
    show();
}

void RecentFiles::useSettings(QSettings& settings) {
    settings_ = &settings;
    // The stored list replaces what files_ held, so a file remembered before this call is dropped.
    files_ = settings.value(kRecentKey).toStringList().mid(0, kRecentFiles);
    show();
}

void RecentFiles::remember(const QString& path) {
    const QString file = QFileInfo(path).absoluteFilePath();
    // Taking the path out first moves a known file to the front instead of listing it twice:
    // remembering B in [A, B] gives [B, A].
    files_.removeAll(file);
    files_.prepend(file);
    while (files_.size() > kRecentFiles)
        files_.removeLast();
    show();
}

void RecentFiles::forget(const QString& path) {
    if (files_.removeAll(QFileInfo(path).absoluteFilePath()) > 0)
        show();
}

void RecentFiles::show() {
    if (settings_)
        settings_->setValue(kRecentKey, files_);
    menu_->clear();
    menu_->setEnabled(!files_.isEmpty());
    for (qsizetype i = 0; i < files_.size(); ++i) {
        const QString path = files_[i];
        // A menu item takes "&" for the key that chooses it: the file's own "&" is doubled to show.
        QString name = QDir::toNativeSeparators(path);
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The number is the item's key, 1 to 8. The name goes in last, so a "%1" within a path is
        // not taken for a place marker.
        QAction* item = menu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        QObject::connect(item, &QAction::triggered, menu_, [this, path] { open_(path); });
    }
    if (files_.isEmpty())
        return;
    menu_->addSeparator();
    QAction* clear = menu_->addAction(QStringLiteral("&Clear List"));
    QObject::connect(clear, &QAction::triggered, menu_, [this] {
        files_.clear();
        show();
    });
}

} // namespace vsc::ui
