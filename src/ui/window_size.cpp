// SPDX-License-Identifier: GPL-3.0-or-later
// The View menu's zoom and where the window stands. The pages are laid out at fixed places, as
// the classic form was: zooming scales every such place and fixed size, every font the window
// sets and the window itself by one factor, from the design at 100%, so that nothing drifts
// however often the zoom changes. Layouts follow their widgets' fonts on their own.
//
// The pages always have the design's room at the zoom on show; the window is that size, or as
// much of it as its screen has room for, and is kept within the screen. Where the screen is too
// small (300% on a laptop, or any zoom on a screen at a scale of 2) the pages scroll, and the
// keyboard's focus scrolls into view: every control stays where the design put it, at the size
// the player chose, rather than the zoom being refused.
#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QScreen>
#include <QSettings>
#include <QTabWidget>
#include <QToolTip>
#include <QVariant>
#include <algorithm>
#include <array>
#include <cmath>

#include "ui/character_page.h"
#include "ui/chart_page.h"
#include "ui/form_font.h"
#include "ui/main_window.h"
#include "ui/paper_doll_view.h"
#include "ui/reset_picture.h"

namespace vsc {

namespace {

constexpr std::array kZoomSteps = {100, 125, 150, 175, 200, 250, 300};
constexpr QSize kDesignSize(736, 494);
const QString kZoomKey = QStringLiteral("zoom");
const QString kGeometryKey = QStringLiteral("geometry");

// What a widget was at 100%, kept on the widget the first time a zoom sees it.
constexpr char kDesignGeometry[] = "vscDesignGeometry";
constexpr char kDesignFixedSize[] = "vscDesignFixedSize";
constexpr char kDesignFont[] = "vscDesignFont";
constexpr char kDesignIconSize[] = "vscDesignIconSize";

// Rounded down: a text never grows faster than the place it was given.
QFont scaledFont(QFont font, double factor) {
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, static_cast<int>(std::floor(font.pixelSize() * factor + 1e-9))));
    else
        font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

QRect scaled(const QRect& r, double factor) {
    const auto s = [factor](int v) { return static_cast<int>(std::lround(v * factor)); };
    // Edges scale, not sizes, so that widgets touching at 100% still touch.
    return QRect(QPoint(s(r.left()), s(r.top())), QPoint(s(r.right() + 1) - 1, s(r.bottom() + 1) - 1));
}

QSize scaled(const QSize& size, double factor) {
    return QSize(static_cast<int>(std::lround(size.width() * factor)),
                 static_cast<int>(std::lround(size.height() * factor)));
}

// Placed by hand: a child of a page or panel that no layout manages.
bool placedByHand(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    if (!parent || w->isWindow() || !parent->property("vscPlacesByHand").toBool())
        return false;
    return !parent->layout() || parent->layout()->indexOf(const_cast<QWidget*>(w)) < 0;
}

void zoomWidget(QWidget* w, double factor) {
    if (!w->property(kDesignFont).isValid()) {
        const bool ownFont = w->testAttribute(Qt::WA_SetFont) || w->isWindow();
        w->setProperty(kDesignFont, ownFont ? QVariant(w->font()) : QVariant(false));
        if (placedByHand(w))
            w->setProperty(kDesignGeometry, w->geometry());
        if (w->minimumSize() == w->maximumSize())
            w->setProperty(kDesignFixedSize, w->minimumSize());
        else if (w->minimumWidth() == w->maximumWidth())
            w->setProperty(kDesignFixedSize, QSize(w->minimumWidth(), -1));
        else if (w->minimumHeight() == w->maximumHeight())
            w->setProperty(kDesignFixedSize, QSize(-1, w->minimumHeight()));
        if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->icon().isNull())
            w->setProperty(kDesignIconSize, button->iconSize());
    }
    const QVariant font = w->property(kDesignFont);
    if (font.typeId() == QMetaType::QFont)
        w->setFont(scaledFont(font.value<QFont>(), factor));
    const QVariant fixed = w->property(kDesignFixedSize);
    if (fixed.isValid()) {
        const QSize size = fixed.toSize();
        if (size.width() >= 0)
            w->setFixedWidth(static_cast<int>(std::lround(size.width() * factor)));
        if (size.height() >= 0)
            w->setFixedHeight(static_cast<int>(std::lround(size.height() * factor)));
    }
    const QVariant geometry = w->property(kDesignGeometry);
    if (geometry.isValid())
        w->setGeometry(scaled(geometry.toRect(), factor));
    const QVariant icon = w->property(kDesignIconSize);
    if (icon.isValid())
        static_cast<QAbstractButton*>(w)->setIconSize(scaled(icon.toSize(), factor));
}

// The screen that holds most of a rectangle; for one on no screen, the fallback (the window's own).
QScreen* screenFor(const QRect& place, QScreen* fallback) {
    QScreen* best = nullptr;
    qint64 most = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect common = screen->geometry() & place;
        const qint64 area = qint64(common.width()) * common.height();
        if (area > most) {
            most = area;
            best = screen;
        }
    }
    if (!best)
        best = QGuiApplication::screenAt(place.center());
    return best ? best : fallback ? fallback : QGuiApplication::primaryScreen();
}

bool fitsAScreen(const QRect& frame) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(),
                       [&frame](const QScreen* s) { return s->availableGeometry().contains(frame); });
}

} // namespace

namespace ui {
// The check boxes' and radio buttons' marks, the arrows and the small icons the style draws at
// sizes of its own: they grow with the zoom too.
class ZoomStyle : public QProxyStyle {
public:
    double factor = 1;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int size = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
        case PM_SmallIconSize:
        case PM_ButtonIconSize:
        case PM_MenuButtonIndicator:
        case PM_ScrollBarExtent:
        case PM_ScrollBarSliderMin: return static_cast<int>(std::lround(size * factor));
        default: return size;
        }
    }
};
} // namespace ui

void TForm1::buildViewMenu() {
    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    view->setObjectName(QStringLiteral("View1"));
    const auto item = [this, view](const char* name, const QString& text, QKeySequence key, auto handler) {
        QAction* action = view->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    zoomInAction_ = item("ZoomIn1", QStringLiteral("Zoom &In"), QKeySequence::ZoomIn, [this] { zoomIn(); });
    // Ctrl+= as well, the same key without Shift on most keyboards.
    zoomInAction_->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    zoomOutAction_ =
        item("ZoomOut1", QStringLiteral("Zoom &Out"), QKeySequence::ZoomOut, [this] { zoomOut(); });
    item("ActualSize1", QStringLiteral("&Actual Size"), QKeySequence(Qt::CTRL | Qt::Key_0),
         [this] { setZoom(100); });
    zoomOutAction_->setEnabled(false); // the window opens at 100%
}

void TForm1::zoomIn() {
    const auto next = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), zoom_);
    if (next != kZoomSteps.end())
        setZoom(*next);
}

void TForm1::zoomOut() {
    const auto at = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), zoom_);
    if (at != kZoomSteps.begin())
        setZoom(*(at - 1));
}

void TForm1::setZoom(int percent) {
    const int wanted = std::clamp(percent, kZoomSteps.front(), kZoomSteps.back());
    const bool resize = wanted != zoom_;
    zoom_ = wanted;
    applyZoom();
    // The layouts take in their widgets' new sizes before the window's size is set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    fitWindow(resize);
    zoomInAction_->setEnabled(zoom_ < kZoomSteps.back());
    zoomOutAction_->setEnabled(zoom_ > kZoomSteps.front());
    if (settings_)
        settings_->setValue(kZoomKey, zoom_);
}

void TForm1::applyZoom() {
    // The chart page and the reference panel, if not built yet, are built at the design's size and
    // zoomed with the rest: the window leaves 100% with the design's font still set.
    if (zoom_ != 100) {
        chartPage_->ensureBuilt();
        characterPage_->referencePanel();
    }
    const double factor = zoom_ / 100.0;
    if (!property(kDesignFont).isValid())
        setProperty(kDesignFont, QVariant(ui::formFont()));
    setFont(scaledFont(ui::formFont(), factor));
    for (QWidget* page : {TabSheet1, TabSheet2})
        page->setProperty("vscPlacesByHand", true);
    for (QWidget* panel : characterPage_->ringPanels())
        panel->setProperty("vscPlacesByHand", true);
    if (QWidget* skills = TabSheet2->findChild<QWidget*>(QStringLiteral("Panel4")))
        skills->setProperty("vscPlacesByHand", true);
    // The window keeps the application's style until it is first zoomed.
    if (!zoomStyle_ && zoom_ != 100) {
        zoomStyle_ = new ui::ZoomStyle;
        zoomStyle_->setParent(this);
    }
    if (zoomStyle_)
        zoomStyle_->factor = factor;
    for (QWidget* w : findChildren<QWidget*>()) {
        if (zoomStyle_ && w->style() != zoomStyle_)
            w->setStyle(zoomStyle_);
        zoomWidget(w, factor);
    }
    characterPage_->paperDoll()->setScale(factor);
    characterPage_->resetPicture()->setScale(factor);
    QToolTip::setFont(scaledFont(ui::formFont(), factor));
}

// The pages get the design's room at this zoom, and the window no less, as far as its screen
// allows; with `toDesign` the window takes that size. Either way it is kept within its screen.
void TForm1::fitWindow(bool toDesign) {
    const QSize design = scaled(kDesignSize, zoom_ / 100.0);
    PageControl1->setMinimumSize(design.width(), design.height() - menuBar()->sizeHint().height());
    const QRect room = screenRoom();
    setMinimumSize(design.boundedTo(room.size()));
    if (toDesign)
        resize(design.boundedTo(room.size()));
    keepOnScreen();
}

// What the window's inside may take of its screen: the screen less panels and docks, less the
// window's frame.
QRect TForm1::screenRoom() const {
    const QRect frame = frameGeometry();
    const QRect inside = geometry();
    const QMargins margins(inside.left() - frame.left(), inside.top() - frame.top(),
                           frame.right() - inside.right(), frame.bottom() - inside.bottom());
    return screenFor(frame, screen())->availableGeometry().marginsRemoved(margins);
}

void TForm1::keepOnScreen() {
    if (isMaximized() || isFullScreen())
        return;
    const QRect room = screenRoom();
    if (size().width() > room.width() || size().height() > room.height())
        resize(size().boundedTo(room.size()));
    const QRect inside = geometry();
    const int x =
        std::clamp(inside.left(), room.left(), std::max(room.left(), room.right() + 1 - inside.width()));
    const int y =
        std::clamp(inside.top(), room.top(), std::max(room.top(), room.bottom() + 1 - inside.height()));
    if (x != inside.left() || y != inside.top())
        move(pos() + QPoint(x - inside.left(), y - inside.top()));
}

void TForm1::restoreWindowPlace() {
    // At the zoom the window was built for there is nothing to scale.
    if (const int saved = settings_->value(kZoomKey, 100).toInt(); saved != zoom_)
        setZoom(saved);
    // A place is put back only where a screen now holds all of it; else the window keeps its own.
    const QByteArray place = settings_->value(kGeometryKey).toByteArray();
    const QRect own = geometry();
    if (!place.isEmpty() && restoreGeometry(place) && !isMaximized() && !isFullScreen() &&
        !fitsAScreen(frameGeometry()))
        setGeometry(own);
    fitWindow(false);
}

void TForm1::saveWindowPlace() {
    if (settings_)
        settings_->setValue(kGeometryKey, saveGeometry());
}

} // namespace vsc
