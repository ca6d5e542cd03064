// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/zoom/window_zoom.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QSettings>
#include <QToolTip>
#include <QVariant>
#include <algorithm>
#include <array>
#include <cmath>

#include "ui/form_font.h"
#include "ui/whole_text.h"

namespace vsc::ui {

namespace {

constexpr std::array kZoomSteps = {100, 125, 150, 175, 200, 250, 300};
const QString kZoomKey = QStringLiteral("zoom");

// What a widget was at 100%, kept on the widget the first time a zoom sees it.
constexpr char kDesignGeometry[] = "vscDesignGeometry";
constexpr char kDesignFixedSize[] = "vscDesignFixedSize";
constexpr char kDesignFont[] = "vscDesignFont";
constexpr char kDesignIconSize[] = "vscDesignIconSize";
constexpr char kPlacesByHand[] = "vscPlacesByHand";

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
    if (!parent || w->isWindow() || !parent->property(kPlacesByHand).toBool())
        return false;
    return !parent->layout() || parent->layout()->indexOf(const_cast<QWidget*>(w)) < 0;
}

// A combo box's drop-down list is a window of its own, made the first time the combo's font
// changes and given the combo's font by the combo itself each time: the zoom leaves it alone.
bool comboList(const QWidget* w) {
    return w->isWindow() && qobject_cast<const QComboBox*>(w->parentWidget());
}

void zoomWidget(QWidget* w, double factor) {
    if (comboList(w))
        return;
    if (!w->property(kDesignFont).isValid()) {
        const bool ownFont =
            (w->testAttribute(Qt::WA_SetFont) && !w->property(kFitsItsText).toBool()) || w->isWindow();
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
    // A combo box measures its smallest size once, and measures it again only when its style
    // changes, not its font: it is told the style changed, so that it measures at the new font.
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        QEvent restyled(QEvent::StyleChange);
        QCoreApplication::sendEvent(combo, &restyled);
    }
}

} // namespace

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

WindowZoom::WindowZoom(QMainWindow& window, Hooks hooks) : window_(window), hooks_(std::move(hooks)) {
    QMenu* view = window_.menuBar()->addMenu(QStringLiteral("&View"));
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
         [this] { set(100); });
    zoomOutAction_->setEnabled(false); // the window opens at 100%
}

void WindowZoom::zoomIn() {
    const auto next = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), percent_);
    if (next != kZoomSteps.end())
        set(*next);
}

void WindowZoom::zoomOut() {
    const auto at = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), percent_);
    if (at != kZoomSteps.begin())
        set(*(at - 1));
}

void WindowZoom::set(int percent) {
    const int wanted = std::clamp(percent, kZoomSteps.front(), kZoomSteps.back());
    const bool resize = wanted != percent_;
    percent_ = wanted;
    apply();
    // The layouts take in their widgets' new sizes before the window's size is set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    hooks_.fit(percent_ / 100.0, resize);
    zoomInAction_->setEnabled(percent_ < kZoomSteps.back());
    zoomOutAction_->setEnabled(percent_ > kZoomSteps.front());
    if (settings_)
        settings_->setValue(kZoomKey, percent_);
}

void WindowZoom::useSettings(QSettings& settings) {
    settings_ = &settings;
    // At the zoom the window was built for there is nothing to scale.
    if (const int saved = settings.value(kZoomKey, 100).toInt(); saved != percent_)
        set(saved);
}

void WindowZoom::markPlacedByHand(QWidget* container) { container->setProperty(kPlacesByHand, true); }

void WindowZoom::apply() {
    const double factor = percent_ / 100.0;
    hooks_.prepare(factor);
    if (!window_.property(kDesignFont).isValid())
        window_.setProperty(kDesignFont, QVariant(formFont()));
    window_.setFont(scaledFont(formFont(), factor));
    // The window keeps the application's style until it is first zoomed.
    if (!style_ && percent_ != 100) {
        style_ = new ZoomStyle;
        style_->setParent(&window_); // the widgets use it until they go
    }
    if (style_)
        style_->factor = factor;
    for (QWidget* w : window_.findChildren<QWidget*>()) {
        if (style_ && w->style() != style_)
            w->setStyle(style_);
        zoomWidget(w, factor);
    }
    hooks_.scalePictures(factor);
    QToolTip::setFont(scaledFont(formFont(), factor));
}

} // namespace vsc::ui
