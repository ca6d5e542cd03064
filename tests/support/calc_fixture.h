#pragma once
// A calculator on the build tree's generated pictures, shown as the window shows it at start.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "support/picture_copy.h"
#include "engine/stat_calc.h"

namespace vsc::test {


inline std::unique_ptr<StatCalc> shownCalc(const QString& pictures = generatedPictures()) {
    auto calc = std::make_unique<StatCalc>(PictureSource(pictures));
    calc->FormShow();
    return calc;
}

// Reads a field as the sheet reads it.
inline int32_t num(const StatCalc& c, FieldId id) { return c.number(id); }

} // namespace vsc::test
