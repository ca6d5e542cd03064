// SPDX-License-Identifier: GPL-3.0-or-later
// Where the screen is too small for the pages (300% on a laptop, or any zoom on a screen at a scale
// of 2) the pages scroll, and the keyboard's focus scrolls into view: every control stays where the
// design put it, at the size the player chose, rather than the zoom being refused.
#include "ui/zoom/window_place.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QVariant>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace vsc::ui {

namespace {

const QString kGeometryKey = QStringLiteral("geometry");

// Where the window stands at start, on the classic desktop.
constexpr QPoint kDesignPlace(205, 120);

QSize scaled(const QSize& size, double factor) {
    return QSize(static_cast<int>(std::lround(size.width() * factor)),
                 static_cast<int>(std::lround(size.height() * factor)));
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

WindowPlace::WindowPlace(QMainWindow& window, QWidget& pages) : window_(window), pages_(pages) {
    window_.resize(kDesignSize);
    window_.move(kDesignPlace);
    fit();
}

void WindowPlace::fitAt(double scale, bool toDesign) {
    scale_ = scale;
    const QSize design = scaled(kDesignSize, scale_);
    pages_.setMinimumSize(design.width(), design.height() - window_.menuBar()->sizeHint().height());
    // A status bar, once a message has made one, takes room of its own below the pages.
    QSize whole = design;
    if (const auto* bar = window_.findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
        bar && bar->isVisibleTo(&window_))
        whole.rheight() += bar->sizeHint().height();
    const QRect room = screenRoom();
    window_.setMinimumSize(whole.boundedTo(room.size()));
    if (toDesign)
        window_.resize(whole.boundedTo(room.size()));
    keepOnScreen();
}

void WindowPlace::shown() {
    // A place that does not fit the screen (the usual place on a small screen) comes within it,
    // again once the window is up and its frame known.
    fit();
    QMetaObject::invokeMethod(
        this, [this] { fit(); }, Qt::QueuedConnection);
    // Moved to another screen, the window keeps within that one.
    if (QWindow* handle = window_.windowHandle(); handle && handle != followedHandle_) {
        followedHandle_ = handle;
        connect(handle, &QWindow::screenChanged, this, [this](QScreen* screen) {
            if (screen)
                fit();
        });
    }
}

// What the window's inside may take of its screen: the screen less panels and docks, less the
// window's frame.
QRect WindowPlace::screenRoom() const {
    const QRect frame = window_.frameGeometry();
    const QRect inside = window_.geometry();
    const QMargins margins(inside.left() - frame.left(), inside.top() - frame.top(),
                           frame.right() - inside.right(), frame.bottom() - inside.bottom());
    return screenFor(frame, window_.screen())->availableGeometry().marginsRemoved(margins);
}

void WindowPlace::keepOnScreen() {
    if (window_.isMaximized() || window_.isFullScreen())
        return;
    const QRect room = screenRoom();
    if (window_.size().width() > room.width() || window_.size().height() > room.height())
        window_.resize(window_.size().boundedTo(room.size()));
    const QRect inside = window_.geometry();
    const int x =
        std::clamp(inside.left(), room.left(), std::max(room.left(), room.right() + 1 - inside.width()));
    const int y =
        std::clamp(inside.top(), room.top(), std::max(room.top(), room.bottom() + 1 - inside.height()));
    if (x != inside.left() || y != inside.top())
        window_.move(window_.pos() + QPoint(x - inside.left(), y - inside.top()));
}

void WindowPlace::restore(QSettings& settings) {
    settings_ = &settings;
    // A place is put back only where a screen now holds all of it; else the window keeps its own.
    const QByteArray place = settings.value(kGeometryKey).toByteArray();
    const QRect own = window_.geometry();
    if (!place.isEmpty() && window_.restoreGeometry(place) && !window_.isMaximized() &&
        !window_.isFullScreen() && !fitsAScreen(window_.frameGeometry()))
        window_.setGeometry(own);
    fit();
}

void WindowPlace::save() {
    if (settings_)
        settings_->setValue(kGeometryKey, window_.saveGeometry());
}

} // namespace vsc::ui
