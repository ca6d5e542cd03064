// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Figure boxes too narrow for the longest figure ("-2147483648") at the page's size: the layout
// keeps every box where and as wide as it was drawn, so a text wider than its box is drawn in a
// smaller size of the page's font, and in the page's own size again once it fits.
class QLineEdit;

namespace vsc::ui {

// Set on a box whose font is its own business: the zoom leaves it alone (it follows the page's).
inline constexpr char kFitsItsText[] = "vscFitsItsText";

// The box keeps its text whole from now on, through typing, new figures, resizes and zooms.
void keepTextWhole(QLineEdit* edit);
// Fits the box's font to its text now: for a text set with the box's signals blocked.
void fitText(QLineEdit& edit);
// The width a box has for its text: inside its frame and margins, with room for the cursor.
int textRoom(const QLineEdit& edit);

} // namespace vsc::ui
