#include "catalogue/pictures.h"

#include "catalogue/bitmap_file.h"
#include "catalogue/file_bytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <climits>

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
    encodeFolders();
}

PictureSource::PictureSource(const QString& onlyFolder) {
    folders_.push_back(onlyFolder);
    encodeFolders();
}

PictureSource::PictureSource(std::vector<QString> folders) : folders_(std::move(folders)) { encodeFolders(); }

void PictureSource::encodeFolders() {
    folderPrefixes_.clear();
    for (const QString& folder : folders_)
        folderPrefixes_.push_back(folder.isEmpty() ? std::string() : QFile::encodeName(folder).toStdString() + '/');
}

QString PictureSource::installedFolder() { return QStringLiteral(VSC_DATA_DIR); }

QString PictureSource::buildTreeFolder() { return QStringLiteral(VSC_PICTURE_DIR); }

// A table path ("images\\cap001.bmp") inside one folder, with "\\" read as "/".
const std::string& PictureSource::pathIn(const std::string& prefix, std::string_view tablePath) const {
    path_.assign(prefix);
    for (char c : tablePath)
        path_.push_back(c == '\\' ? '/' : c);
    return path_;
}

QString PictureSource::resolve(std::string_view tablePath) const {
    for (const std::string& prefix : folderPrefixes_) {
        const QString candidate = QFile::decodeName(QByteArray::fromStdString(pathIn(prefix, tablePath)));
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return {};
}

// Every pass reads a dozen pictures, so this stays close to the system: opening is the lookup,
// the first folder where a regular file opens is the one the picture comes from, and its bytes
// land in a buffer that is kept from one picture to the next.
QImage PictureSource::load(std::string_view tablePath, QImage* reuse) const {
    for (const std::string& prefix : folderPrefixes_) {
        size_t length = 0;
        switch (readRegularFile(pathIn(prefix, tablePath).c_str(), bytes_, length)) {
        case FileRead::Missing: continue;
        case FileRead::Failed: throw PictureError(std::string(tablePath));
        case FileRead::Read: break;
        }
        QImage image = decodePlainBitmap(bytes_.data(), length, reuse);
        if (image.isNull()) // any other kind of picture Qt can read
            image = QImage::fromData(bytes_.data(), static_cast<int>(std::min<size_t>(length, INT_MAX)));
        if (image.isNull())
            throw PictureError(std::string(tablePath));
        return image;
    }
    throw PictureError(std::string(tablePath));
}

} // namespace vsc
