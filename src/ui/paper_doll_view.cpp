#include "ui/paper_doll_view.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include "qtbridge/qt_pictures.h"

namespace vsc::ui {

PaperDollView::PaperDollView(const PaperDoll* doll, QWidget* parent) : QWidget(parent), doll_(doll) {
    setMouseTracking(true); // moves without a button held show the hints
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(231, 315);
}

void PaperDollView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    if (doll_)
        p.drawImage(0, 0, dollImage(*doll_));
}

void PaperDollView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit mouseMoved(at.x(), at.y());
}

void PaperDollView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit mouseReleased(event->button(), at.x(), at.y());
}

void PaperDollView::contextMenuEvent(QContextMenuEvent* event) {
    if (menu_ && !menu_->isEmpty())
        menu_->popup(event->globalPos(), menu_->defaultAction());
    event->accept();
}

} // namespace vsc::ui
