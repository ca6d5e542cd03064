#pragma once
// A copy of the generated pictures that a test may change or take files away from.
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace vsc::test {

inline QString generatedPictures() { return QStringLiteral(VSC_TEST_PICTURE_DIR); }

class PictureCopy {
public:
    PictureCopy() {
        const QDir from(generatedPictures());
        QDir().mkpath(dir_.filePath("images"));
        QFile::copy(from.filePath("statcalc.bmp"), dir_.filePath("statcalc.bmp"));
        const QDir images(from.filePath("images"));
        for (const QString& f : images.entryList(QDir::Files))
            QFile::copy(images.filePath(f), dir_.filePath("images/" + f));
    }
    QString path() const { return dir_.path(); }
    QString file(const QString& relative) const { return dir_.filePath(relative); }
    // Takes a picture away, named either way: "images/cap001.bmp" or as the tables write it.
    bool remove(QString relative) const {
        relative.replace('\\', '/');
        return QFile::remove(dir_.filePath(relative));
    }

private:
    QTemporaryDir dir_;
};

} // namespace vsc::test
