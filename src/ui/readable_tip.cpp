// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/readable_tip.h"

#include <QAction>
#include <QHelpEvent>
#include <QMenu>
#include <QStringList>
#include <QToolTip>
#include <QWidget>

namespace vsc::ui {

// Wraps tooltip text at blanks and shows it when a tooltip event arrives. showReadableTip() takes
// the text from the widget, or from the item under the pointer in a menu, and returns whether it
// showed one. Line breaks already in the text are kept.
QString wrappedForReading(const QString& text, int width) {
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString& word : paragraph.split(QLatin1Char(' '))) {
            // The 1 is the joining blank: at width 10, "alpha beta" just fits, while "gamma" (10 +
            // 1 + 5) starts a new line.
            if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
                lines << line;
                line.clear();
            }
            line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
        }
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

bool showReadableTip(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    const auto* help = static_cast<QHelpEvent*>(event);
    QString tip = widget->toolTip();
    QRect area;
    if (auto* menu = qobject_cast<QMenu*>(widget)) {
        QAction* item = menu->actionAt(help->pos());
        // Without an item the tip is emptied, so the menu's own tooltip is not shown.
        tip = item ? item->toolTip() : QString();
        if (item)
            area = menu->actionGeometry(item);
    }
    if (tip.isEmpty())
        return false;
    QToolTip::showText(help->globalPos(), wrappedForReading(tip), widget, area);
    return true;
}

} // namespace vsc::ui
