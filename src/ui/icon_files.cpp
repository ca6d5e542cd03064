// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/icon_files.h"

#include <QDir>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <vector>

namespace vsc::ui {

namespace {

// Serves an icon from PNG files of different sizes, decoding a file only when a request picks it.
// iconFromFiles gathers sizes and paths from the file names and hands them to the engine, whose
// pixmap() chooses, loads and scales; paint() and actualSize() both go through it. A loaded
// picture stays in its entry for later requests.
class IconFiles : public QIconEngine {
public:
    struct File {
        int size = 0;
        QString path;
        QPixmap pixmap; // read when first wanted
    };

    // pixmap() relies on this ascending order, both for its first match and for back() as the
    // largest.
    explicit IconFiles(std::vector<File> files) : files_(std::move(files)) {
        std::sort(files_.begin(), files_.end(), [](const File& a, const File& b) { return a.size < b.size; });
    }

    QIconEngine* clone() const override { return new IconFiles(*this); }
    QString key() const override { return QStringLiteral("vsc-icon-files"); }
    bool isNull() override { return files_.empty(); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const File& f : files_)
            sizes << QSize(f.size, f.size);
        return sizes;
    }

    // Unlike availableSizes(), this may read a file, since it measures the real result.
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return pixmap(size, mode, state).size();
    }

    // The smallest picture at least as large as asked for (else the largest), scaled down to fit.
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        if (files_.empty())
            return {};
        const int wanted = std::max(size.width(), size.height());
        // With 16, 32 and 48, a request for 20x24 takes 32, and one for 64x64 falls back to 48.
        auto it = std::find_if(files_.begin(), files_.end(), [&](const File& f) { return f.size >= wanted; });
        File& file = it == files_.end() ? files_.back() : *it;
        // A file that fails to load stays null, so the next request tries it again.
        if (file.pixmap.isNull())
            file.pixmap.load(file.path, "PNG");
        if (file.pixmap.width() <= size.width() && file.pixmap.height() <= size.height())
            return file.pixmap;
        return file.pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

private:
    std::vector<File> files_;
};

} // namespace

QIcon iconFromFiles(const QString& folder, const QString& prefix) {
    const QDir dir(folder);
    std::vector<IconFiles::File> files;
    for (const QString& name : dir.entryList({prefix + QStringLiteral("*.png")}, QDir::Files)) {
        bool number = false;
        // With prefix "app", "app32.png" leaves "32.png", then "32"; "app-old.png" gives no number
        // and is skipped.
        const int size = QStringView(name).sliced(prefix.size()).chopped(4).toInt(&number);
        if (number && size > 0)
            files.push_back({size, dir.filePath(name), {}});
    }
    // The QIcon takes ownership of the engine.
    return QIcon(new IconFiles(std::move(files)));
}

} // namespace vsc::ui
