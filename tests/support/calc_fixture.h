#pragma once
// A calculator on the build tree's generated pictures, shown as the window shows it at start.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "engine/stat_calc.h"

namespace vsc::test {

inline QString generatedPictures() { return QStringLiteral(VSC_TEST_PICTURE_DIR); }

inline std::unique_ptr<StatCalc> shownCalc(const QString& pictures = generatedPictures()) {
    auto calc = std::make_unique<StatCalc>(PictureSource(pictures));
    calc->FormShow();
    return calc;
}

// A copy of the generated pictures that a test may change or take files away from.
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
    void remove(const QString& relative) const { QFile::remove(dir_.filePath(relative)); }

private:
    QTemporaryDir dir_;
};

// Reads a field as the sheet reads it.
inline int32_t num(const StatCalc& c, FieldId id) { return c.number(id); }

} // namespace vsc::test
