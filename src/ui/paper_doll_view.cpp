// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/paper_doll_view.h"

#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/doll_clicks.h"
#include "qtbridge/qt_pictures.h"

namespace vsc::ui {

namespace {

// The doll as a screen reader meets it: a widget like any other that says whether the position
// under the pointer or the keyboard has a menu.
class DollAccessible : public QAccessibleWidget {
public:
    explicit DollAccessible(PaperDollView* doll) : QAccessibleWidget(doll) {}
    // Worked out at each query, since the attached menu changes with the position.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.hasPopup = static_cast<const PaperDollView*>(widget())->hasMenu();
        return s;
    }
};

QAccessibleInterface* dollAccessible(const QString& className, QObject* object) {
    // The name is taken from the meta-object, so it includes the namespace and matches what Qt
    // passes in. The match is also what makes the unchecked cast below valid.
    if (className != QLatin1String(PaperDollView::staticMetaObject.className()))
        return nullptr;
    return new DollAccessible(static_cast<PaperDollView*>(object));
}

} // namespace

PaperDollView::PaperDollView(const PaperDoll* doll, QWidget* parent) : QWidget(parent), doll_(doll) {
    static const bool installed = [] {
        QAccessible::installFactory(dollAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setMouseTracking(true); // moves without a button held show the hints
    // Qt no longer clears the background before painting, so paintEvent must cover the whole
    // widget itself, even when there is no doll to draw.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(kWidth, kHeight);
    setFocusPolicy(Qt::StrongFocus);
}

void PaperDollView::attachMenu(QMenu* menu) {
    const bool had = hasMenu();
    menu_ = menu;
    if (had != hasMenu() && QAccessible::isActive()) {
        QAccessible::State changed;
        // In this event a set flag means "this state changed", not its new value. It is therefore
        // true when a menu is taken away as well, and the listener reads the present value from
        // DollAccessible::state().
        changed.hasPopup = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

// The scale must be above zero, because picturePoint divides by it.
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
    if (hasFocus() && keyboard_) {
        // keyboardRect() is already in widget pixels; under the painter's scale the frame would be
        // enlarged twice.
        p.resetTransform();
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        frame.rect = keyboardRect().adjusted(-2, -2, 2, 2);
        frame.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &p, this);
        // The style's dotted frame is faint over the picture: a solid one beside it.
        p.setPen(QPen(palette().color(QPalette::Highlight), std::max(1.0, std::round(2 * scale_))));
        p.drawRect(keyboardRect().adjusted(-1, -1, 1, 1));
    }
}

// The position is an index into kClickRects. It is empty until the doll first gets the focus or a
// key sets it, and it survives the loss of focus.
std::optional<Worn> PaperDollView::keyboardPosition() const {
    if (!keyboard_)
        return std::nullopt;
    return kClickRects[*keyboard_].position;
}

QRect PaperDollView::keyboardRect() const {
    if (!keyboard_)
        return {};
    const ClickRect& r = kClickRects[*keyboard_];
    const auto s = [this](int v) { return static_cast<int>(std::lround(v * scale_)); };
    // xTo and yTo belong to the rectangle, so the edge just past them is scaled and one pixel
    // taken off. At scale 2 a span of 10 to 19 becomes 20 to 39, the full 20 pixels; scaling 19
    // directly would end at 38.
    return QRect(QPoint(s(r.xFrom), s(r.yFrom)), QPoint(s(r.xTo + 1) - 1, s(r.yTo + 1) - 1));
}

void PaperDollView::reportKeyboardPosition() {
    if (!keyboard_)
        return;
    const ClickRect& r = kClickRects[*keyboard_];
    // The middle is sent in unscaled picture coordinates through the mouse's own signal, so a
    // receiver handles a keyboard move just as it handles the pointer.
    emit mouseMoved((r.xFrom + r.xTo) / 2, (r.yFrom + r.yTo) / 2);
}

void PaperDollView::moveKeyboardTo(size_t position) {
    keyboard_ = position;
    update();
    reportKeyboardPosition();
}

// A position from an earlier visit is kept. Focus that comes back when a pop-up closes reports
// nothing, as with a click.
void PaperDollView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (!keyboard_)
        keyboard_ = 0; // the helm, at the top
    update();
    // A click gives the focus too; the mouse then says itself where it is.
    if (event->reason() != Qt::MouseFocusReason && event->reason() != Qt::PopupFocusReason)
        reportKeyboardPosition();
}

// The repaint takes the focus frame away, since paintEvent draws it only while the doll has the
// focus.
void PaperDollView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

namespace {
// The nearest position whose middle lies in the direction (dx, dy) from the given one; a position
// off to the side counts as farther away. None when nothing lies that way.
std::optional<size_t> neighbour(size_t from, int dx, int dy) {
    // The middles are left doubled to avoid halves; the factor is the same for every position, so
    // the comparison is unaffected.
    const auto middle = [](const ClickRect& r) { return QPoint(r.xFrom + r.xTo, r.yFrom + r.yTo); };
    const QPoint here = middle(kClickRects[from]);
    std::optional<size_t> best;
    long bestCost = std::numeric_limits<long>::max();
    for (size_t i = 0; i < kClickRects.size(); ++i) {
        const QPoint d = middle(kClickRects[i]) - here;
        const int along = d.x() * dx + d.y() * dy;
        // One of dx and dy is zero, so this is the distance at right angles to the move. Going
        // right with d = (30, -10), along is 30 and across is 10.
        const int across = std::abs(d.x() * dy) + std::abs(d.y() * dx);
        if (i == from || along <= 0)
            continue;
        // The sideways part counts double: (30, -10) costs 30 + 20 = 50 and loses to (40, 0) at
        // 40. On equal costs the earlier position stays, because the test below is strict.
        const long cost = static_cast<long>(along) + 2L * across;
        if (cost < bestCost) {
            bestCost = cost;
            best = i;
        }
    }
    return best;
}
} // namespace

void PaperDollView::keyPressEvent(QKeyEvent* event) {
    const size_t at = keyboard_.value_or(0);
    std::optional<size_t> to;
    switch (event->key()) {
    case Qt::Key_Left: to = neighbour(at, -1, 0); break;
    case Qt::Key_Right: to = neighbour(at, 1, 0); break;
    case Qt::Key_Up: to = neighbour(at, 0, -1); break;
    case Qt::Key_Down: to = neighbour(at, 0, 1); break;
    case Qt::Key_Home: to = 0; break;
    case Qt::Key_End: to = kClickRects.size() - 1; break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // Needed when no position was set yet, as reportKeyboardPosition() would otherwise return
        // without a word.
        keyboard_ = at;
        const ClickRect& r = kClickRects[at];
        // Choosing by key is sent as a left button release in the middle of the position, so it
        // takes the same path as a click.
        emit mouseReleased(Qt::LeftButton, (r.xFrom + r.xTo) / 2, (r.yFrom + r.yTo) / 2);
        reportKeyboardPosition(); // the hint shows the position's new item
        event->accept();
        return;
    }
    case Qt::Key_Menu:
        popUpMenu(mapToGlobal(keyboardRect().bottomRight()));
        event->accept();
        return;
    case Qt::Key_F10:
        // Plain F10 falls through to QWidget at the end.
        if (event->modifiers() & Qt::ShiftModifier) {
            popUpMenu(mapToGlobal(keyboardRect().bottomRight()));
            event->accept();
            return;
        }
        break;
    default: break;
    }
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right || event->key() == Qt::Key_Up ||
        event->key() == Qt::Key_Down || event->key() == Qt::Key_Home || event->key() == Qt::Key_End) {
        if (to)
            moveKeyboardTo(*to);
        // Accepted even when there is no neighbour that way, so an arrow at the edge of the doll
        // is not passed on to the parent widget.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PaperDollView::popUpMenu(QPoint globalAt) {
    if (!keyboard_)
        return;
    reportKeyboardPosition(); // attaches the position's menu, as the mouse would
    // menu_ is read only after the report, which may have replaced it. The menu opens with its
    // default action at the given point.
    if (menu_ && !menu_->isEmpty())
        menu_->popup(globalAt, menu_->defaultAction());
}

QPoint PaperDollView::picturePoint(QPointF at) const {
    // floor, not truncation: at -0.5 a cast alone would give 0, a point inside the picture, where
    // floor gives -1. At scale 1.5, widget pixels 15 to 29 map back to 10 to 19, in step with
    // keyboardRect().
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
    // A request from the keyboard first has to attach the menu of the keyboard's position. One
    // from the mouse uses the menu already attached and opens it at the pointer.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        popUpMenu(mapToGlobal(keyboardRect().bottomRight()));
        event->accept();
        return;
    }
    if (menu_ && !menu_->isEmpty())
        menu_->popup(event->globalPos(), menu_->defaultAction());
    event->accept();
}

} // namespace vsc::ui
