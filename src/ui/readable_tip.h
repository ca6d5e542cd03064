// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Long tooltips (a preview that speaks of the reference too) read as a few short lines, not as one
// line across the screen.
#include <QString>

class QEvent;
class QObject;

namespace vsc::ui {

// The text with line breaks after a comma, a semicolon or a blank wherever a line would grow past
// about `width` characters; a word longer than that stands whole on its line.
QString wrappedForReading(const QString& text, int width = 60);

// A tooltip event on a widget or on a menu's item: shows the widget's (or the item's) tooltip
// wrapped for reading and says true; false for any other event or no tooltip.
bool showReadableTip(QObject* watched, QEvent* event);

} // namespace vsc::ui
