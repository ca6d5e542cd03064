// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculator's own small pictures that are not item icons: the reset picture beside the
// allocation fields, the About window's picture and the program's icon. The window draws them
// at run time; the generator writes the icon for the desktop.
#include <QImage>

namespace vsc::art {

// 33 x 41, transparent around a round "back to zero" arrow.
QImage drawResetPicture();
// 236 x 129, the About window's banner: a shield with a sword across it.
QImage drawAboutPicture();
// A square icon of the given size: the paper doll's helmet over a bar chart.
QImage drawAppIcon(int size);

} // namespace vsc::art
