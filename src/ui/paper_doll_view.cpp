// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/paper_doll_view.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "qtbridge/qt_pictures.h"

namespace vsc::ui {

PaperDollView::PaperDollView(const PaperDoll* doll, QWidget* parent) : QWidget(parent), doll_(doll) {
    setMouseTracking(true); // moves without a button held show the hints
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(kWidth, kHeight);
}

void PaperDollView::setScale(double scale) {
    scale_ = scale;
    setFixedSize(static_cast<int>(std::lround(kWidth * scale)),
                 static_cast<int>(std::lround(kHeight * scale)));
    update();
}

void PaperDollView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    if (!doll_)
        return;
    // Smooth on a zoomed window and on a screen of more device pixels than ours alike.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(scale_, scale_);
    p.drawImage(0, 0, dollImage(*doll_));
}

QPoint PaperDollView::picturePoint(QPointF at) const {
    return QPoint(static_cast<int>(std::floor(at.x() / scale_)),
                  static_cast<int>(std::floor(at.y() / scale_)));
}

void PaperDollView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = picturePoint(event->position());
    emit mouseMoved(at.x(), at.y());
}

void PaperDollView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = picturePoint(event->position());
    emit mouseReleased(event->button(), at.x(), at.y());
}

void PaperDollView::contextMenuEvent(QContextMenuEvent* event) {
    if (menu_ && !menu_->isEmpty())
        menu_->popup(event->globalPos(), menu_->defaultAction());
    event->accept();
}

} // namespace vsc::ui
