// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An icon kept as picture files, one per size, each read the first time a size near it is asked
// for. Qt's own icon from files reads every file as it is added; a window icon that the
// platform never asks for (offscreen) then costs nothing, and on a desktop that does ask (X11
// asks for every size as the window is created) the files are read then.
#include <QIcon>
#include <QList>
#include <QSize>
#include <QString>

namespace vsc::ui {

// The icon of every file in `folder` named <prefix><size>.png.
QIcon iconFromFiles(const QString& folder, const QString& prefix);

} // namespace vsc::ui
