// SPDX-License-Identifier: GPL-3.0-or-later
// Files from outside the window: File > Open Recent, files dropped on the window, and what the
// window remembers between sessions.
#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QUrl>

#include "ui/error_display.h"
#include "ui/main_window.h"
#include "ui/zoom/window_place.h"
#include "ui/zoom/window_zoom.h"

namespace vsc {

namespace {

constexpr int kRecentFiles = 8;
const QString kRecentKey = QStringLiteral("recentFiles");

// The one local file a drop brings, if it brings exactly one.
QString droppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QUrl url = data->urls().constFirst();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

} // namespace

void TForm1::useSettings(std::unique_ptr<QSettings> settings) {
    settings_ = std::move(settings);
    recentFiles_ = settings_->value(kRecentKey).toStringList().mid(0, kRecentFiles);
    showRecentFiles();
    zoom_->useSettings(*settings_);
    place_->restore(*settings_);
}

void TForm1::rememberFile(const QString& path) {
    const QString file = QFileInfo(path).absoluteFilePath();
    recentFiles_.removeAll(file);
    recentFiles_.prepend(file);
    while (recentFiles_.size() > kRecentFiles)
        recentFiles_.removeLast();
    showRecentFiles();
}

void TForm1::forgetFile(const QString& path) {
    if (recentFiles_.removeAll(QFileInfo(path).absoluteFilePath()) > 0)
        showRecentFiles();
}

void TForm1::showRecentFiles() {
    if (settings_)
        settings_->setValue(kRecentKey, recentFiles_);
    recentMenu_->clear();
    recentMenu_->setEnabled(!recentFiles_.isEmpty());
    for (qsizetype i = 0; i < recentFiles_.size(); ++i) {
        const QString path = recentFiles_[i];
        // A menu item takes "&" for the key that chooses it: the file's own "&" is doubled to show.
        QString name = QDir::toNativeSeparators(path);
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* item = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        connect(item, &QAction::triggered, this,
                [this, path] { ui::guarded([this, path] { openFile(path); }); });
    }
    if (recentFiles_.isEmpty())
        return;
    recentMenu_->addSeparator();
    QAction* clear = recentMenu_->addAction(QStringLiteral("&Clear List"));
    connect(clear, &QAction::triggered, this, [this] {
        recentFiles_.clear();
        showRecentFiles();
    });
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    ui::guarded([this, &path] { openFile(path); });
}

} // namespace vsc
