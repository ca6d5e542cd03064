// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reset_picture.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

namespace vsc::ui {

ResetPicture::ResetPicture(QWidget* parent)
    : QAbstractButton(parent), picture_(QStringLiteral(":/emblems/reset.png")) {
    // A click leaves the focus where it is, so that a base being typed is not left (and turned
    // into points) by the click; Tab still reaches the picture.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
}

void ResetPicture::setScale(double scale) {
    scale_ = scale;
    update();
}

void ResetPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF size = QSizeF(picture_.size()) * scale_;
    p.drawImage(QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size),
                picture_);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
    }
}

} // namespace vsc::ui
