// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart_bar.h"

#include <QPainter>
#include <QPen>
#include <QStyleOptionFocusRect>
#include <algorithm>

namespace vsc::ui {

ChartBar::ChartBar(QWidget* parent) : QProgressBar(parent) {}

void ChartBar::paintEvent(QPaintEvent* event) {
    QProgressBar::paintEvent(event);
    if (!hasFocus())
        return;
    // Over the filled part and the empty part alike: a frame in the text's colour, as thick as the
    // zoom makes the bar tall (2 pixels at 100%).
    QPainter p(this);
    const int width = std::max(1, height() / 8);
    p.setPen(QPen(palette().color(QPalette::WindowText), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    const int inset = width / 2;
    p.drawRect(rect().adjusted(inset, inset, -inset - (width % 2 ? 1 : 0), -inset - (width % 2 ? 1 : 0)));
}

} // namespace vsc::ui
