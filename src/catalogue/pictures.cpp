#include "catalogue/pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vsc {

PictureError::PictureError(const std::string& path) : std::runtime_error("Cannot open file " + path) {}

PictureSource::PictureSource() {
    folders_.push_back(QString());
    // Beside an installed program: <prefix>/bin/../share/vanthir-stat-calc.
    if (QCoreApplication::instance()) {
        const QString besideProgram =
            QDir(QCoreApplication::applicationDirPath()).filePath("../share/vanthir-stat-calc");
        folders_.push_back(QDir::cleanPath(besideProgram));
    }
    folders_.push_back(installedFolder());
    folders_.push_back(buildTreeFolder());
}

PictureSource::PictureSource(const QString& onlyFolder) { folders_.push_back(onlyFolder); }

QString PictureSource::installedFolder() { return QStringLiteral(VSC_DATA_DIR); }

QString PictureSource::buildTreeFolder() { return QStringLiteral(VSC_PICTURE_DIR); }

QString PictureSource::resolve(std::string_view tablePath) const {
    QString relative = QString::fromLatin1(tablePath.data(), static_cast<qsizetype>(tablePath.size()));
    relative.replace('\\', '/');
    for (const QString& folder : folders_) {
        const QString candidate = folder.isEmpty() ? relative : QDir(folder).filePath(relative);
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return {};
}

QImage PictureSource::load(std::string_view tablePath) const {
    const QString file = resolve(tablePath);
    QImage image;
    if (file.isEmpty() || !image.load(file))
        throw PictureError(std::string(tablePath));
    return image;
}

} // namespace vsc
