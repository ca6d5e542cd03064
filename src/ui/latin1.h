// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The core holds its texts as 8-bit Latin-1; the window shows them as QStrings.
#include <QString>
#include <string>
#include <string_view>

namespace vsc::ui {

inline QString latin1(std::string_view s) {
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}
inline std::string toLatin1(const QString& s) { return s.toLatin1().toStdString(); }

} // namespace vsc::ui
