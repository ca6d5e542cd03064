// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows' font: the layout's places were set for a narrow 11-pixel font; a condensed face
// keeps the longer captions clear of the fields beside them.
#include <QFont>
#include <QStringList>

namespace vsc::ui {

QFont formFont();

} // namespace vsc::ui
