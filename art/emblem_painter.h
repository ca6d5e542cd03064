// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculator's own small pictures that are not item icons: the reset picture beside the
// allocation fields, the About window's picture and the program's icon. They are drawn at build
// time: vanthir-emblems writes them for the window's resources, the generator writes the icon
// for the desktop.
#include <QImage>

namespace vsc::art {

// 33 x 41, transparent around a round "back to zero" arrow.
QImage drawResetPicture();
// 236 x 129, the About window's banner: a shield with a sword across it.
QImage drawAboutPicture();
// The sizes the window carries its icon in.
inline constexpr int kAppIconSizes[] = {16, 32, 48, 64, 128};
// A square icon of the given size: the paper doll's helmet over a bar chart.
QImage drawAppIcon(int size);

} // namespace vsc::art
