// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/emblem_painter.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace vsc::art {

namespace {
// Paints small standalone pictures with QPainter and hands each back as a QImage for the caller to
// save. Each drawing function first fills its image with transparency, because a new QImage holds
// undefined pixels, and then paints from back to front, so a later shape covers an earlier one.
// The helpers work on the painter they are given: arrowHead uses the pen and brush already set,
// shieldPath only builds an outline, and sword puts the painter's state back when it is done.
// Fonts are sized in pixels, so lettering does not follow the screen's resolution.
const QColor kSteel(96, 112, 138);
const QColor kGold(226, 180, 60);
const QColor kInk(40, 36, 52);

// An arrow head at the end of an arc, pointing along the arc's direction.
void arrowHead(QPainter& p, QPointF tip, qreal angleDegrees, qreal size) {
    // Angles run anticlockwise from three o'clock, as in drawArc, while y grows downwards, hence
    // the minus on the sine: 90 degrees gives (0, -1), straight up.
    const qreal a = qDegreesToRadians(angleDegrees);
    const QPointF dir(qCos(a), -qSin(a));
    const QPointF side(-dir.y(), dir.x());
    QPolygonF head;
    // With size 5 the point lies 5 ahead of tip, and the base lies 1 behind it and is 8 wide.
    head << tip + dir * size << tip - dir * size * 0.2 + side * size * 0.8
         << tip - dir * size * 0.2 - side * size * 0.8;
    p.drawPolygon(head);
}

QPainterPath shieldPath(const QRectF& r) {
    QPainterPath path;
    path.moveTo(r.left(), r.top() + r.height() * 0.08);
    path.quadTo(r.center().x(), r.top() - r.height() * 0.04, r.right(), r.top() + r.height() * 0.08);
    path.lineTo(r.right(), r.top() + r.height() * 0.45);
    path.quadTo(r.right(), r.top() + r.height() * 0.8, r.center().x(), r.bottom());
    path.quadTo(r.left(), r.top() + r.height() * 0.8, r.left(), r.top() + r.height() * 0.45);
    path.closeSubpath();
    return path;
}

// The sword is laid out along the x axis with its guard at the origin; translate and rotate then
// place it. Positive angles turn clockwise, so the About picture's -42 lifts the blade to the
// upper right, with its point near (96, 37), just left of the title's box.
void sword(QPainter& p, QPointF hilt, qreal angle, qreal length) {
    p.save();
    p.translate(hilt);
    p.rotate(angle);
    QLinearGradient blade(0, -3, 0, 3);
    blade.setColorAt(0, QColor(240, 244, 250));
    blade.setColorAt(1, QColor(150, 160, 176));
    p.setPen(QPen(kInk, 1));
    p.setBrush(blade);
    QPolygonF b;
    b << QPointF(0, -3) << QPointF(length - 10, -3) << QPointF(length, 0) << QPointF(length - 10, 3)
      << QPointF(0, 3);
    p.drawPolygon(b);
    p.setBrush(kGold);
    p.drawRoundedRect(QRectF(-3, -11, 5, 22), 2, 2);
    p.setBrush(QColor(110, 60, 40));
    p.drawRect(QRectF(-17, -2.5, 14, 5));
    p.setBrush(kGold);
    p.drawEllipse(QPointF(-19, 0), 3.5, 3.5);
    p.restore();
}
} // namespace

QImage drawResetPicture() {
    QImage image(33, 41, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF ring(5, 9, 23, 23);
    p.setPen(QPen(QColor(40, 110, 60), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree. From 110 degrees over 290 the arc ends at 400,
    // which is 40, and leaves a 70 degree gap for the head.
    p.drawArc(ring, 110 * 16, 290 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 110, 60));
    // The arc ends at 40 degrees; the head carries on anticlockwise.
    const qreal end = qDegreesToRadians(40.0);
    const QPointF tip(ring.center().x() + 11.5 * qCos(end), ring.center().y() - 11.5 * qSin(end));
    // 130 is 40 + 90, the tangent at the arc's end, so a change to the arc must be carried into
    // both angles.
    arrowHead(p, tip, 130, 5);
    QFont f;
    f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    p.setPen(kInk);
    p.drawText(ring, Qt::AlignCenter, QStringLiteral("0"));
    return image;
}

QImage drawAboutPicture() {
    QImage image(236, 129, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 129);
    sky.setColorAt(0, QColor(34, 44, 86));
    sky.setColorAt(1, QColor(98, 60, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRoundedRect(QRectF(0.5, 0.5, 235, 128), 10, 10);
    // A few stars.
    p.setBrush(QColor(255, 250, 220, 200));
    for (const QPointF& s : {QPointF(20, 18), QPointF(60, 40), QPointF(200, 22), QPointF(220, 70),
                             QPointF(170, 105), QPointF(35, 100), QPointF(120, 14)})
        p.drawEllipse(s, 1.2, 1.2);
    // The shield.
    const QRectF shieldRect(28, 18, 62, 92);
    QLinearGradient metal(shieldRect.topLeft(), shieldRect.bottomRight());
    metal.setColorAt(0, QColor(170, 190, 220));
    metal.setColorAt(1, kSteel);
    p.setPen(QPen(kGold, 3));
    p.setBrush(metal);
    p.drawPath(shieldPath(shieldRect));
    p.setPen(QPen(kGold, 2));
    p.drawLine(QPointF(59, 26), QPointF(59, 100));
    p.drawLine(QPointF(36, 52), QPointF(82, 52));
    sword(p, QPointF(22, 104), -42, 100);
    // The title.
    QFont title;
    title.setFamilies({QStringLiteral("DejaVu Serif"), QStringLiteral("Serif")});
    title.setPixelSize(26);
    title.setBold(true);
    p.setFont(title);
    // The translucent black copy goes first, one pixel right and down, so the gold title leaves
    // only a thin shadow showing.
    p.setPen(QColor(0, 0, 0, 120));
    p.drawText(QRectF(101, 33, 132, 34), Qt::AlignCenter, QStringLiteral("Vanthir"));
    p.setPen(kGold);
    p.drawText(QRectF(100, 32, 132, 34), Qt::AlignCenter, QStringLiteral("Vanthir"));
    QFont sub;
    sub.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    sub.setPixelSize(13);
    p.setFont(sub);
    p.setPen(QColor(230, 230, 245));
    p.drawText(QRectF(100, 68, 132, 20), Qt::AlignCenter, QStringLiteral("Stat Calc"));
    return image;
}

QImage drawAppIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Everything below is laid out on a 64 x 64 grid. Dividing by 64.0 matters: in integers 16 /
    // 64 would be 0. At size 16 the factor is 0.25, so the 2-wide border becomes half a pixel.
    p.scale(size / 64.0, size / 64.0);
    QLinearGradient back(0, 0, 0, 64);
    back.setColorAt(0, QColor(52, 66, 120));
    back.setColorAt(1, QColor(28, 32, 64));
    p.setPen(QPen(kGold, 2));
    p.setBrush(back);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    // Three bars of a chart behind the shield.
    p.setPen(Qt::NoPen);
    const QColor bars[] = {QColor(90, 200, 120), QColor(240, 200, 70), QColor(230, 90, 80)};
    // The bars start at y = 12, 26 and 40 and end at x = 28, 38 and 48; the shield begins at x =
    // 30, so it hides the ends of the lower two.
    for (int i = 0; i < 3; ++i) {
        p.setBrush(bars[i]);
        p.drawRoundedRect(QRectF(10, 12 + i * 14, 18 + i * 10, 9), 3, 3);
    }
    const QRectF shieldRect(30, 14, 26, 38);
    QLinearGradient metal(shieldRect.topLeft(), shieldRect.bottomRight());
    metal.setColorAt(0, QColor(200, 214, 236));
    metal.setColorAt(1, kSteel);
    p.setPen(QPen(kGold, 2));
    p.setBrush(metal);
    p.drawPath(shieldPath(shieldRect));
    QFont f;
    f.setFamilies({QStringLiteral("DejaVu Serif"), QStringLiteral("Serif")});
    f.setPixelSize(20);
    f.setBold(true);
    p.setFont(f);
    p.setPen(kInk);
    // Moving the top by -2 and the bottom by -4 shifts the centre from y = 33 to 30, towards the
    // wider part of the shield.
    p.drawText(shieldRect.adjusted(0, -2, 0, -4), Qt::AlignCenter, QStringLiteral("V"));
    return image;
}

} // namespace vsc::art
