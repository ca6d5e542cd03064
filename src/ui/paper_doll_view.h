// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Image1: the 231 x 315 paper doll. It paints the calculator's picture at (0, 0), straight from
// the core's pixels (scaled when the window is zoomed), and reports the mouse in picture pixels. A right
// click opens whichever pop-up menu the hint handler attached last, or nothing.
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include "pictures/paper_doll.h"

namespace vsc::ui {

class PaperDollView : public QWidget {
    Q_OBJECT
public:
    explicit PaperDollView(const PaperDoll* doll, QWidget* parent = nullptr);

    void attachMenu(QMenu* menu) { menu_ = menu; }
    // The picture drawn larger by this factor (smoothly); the mouse is still reported in picture
    // pixels.
    void setScale(double scale);
    QMenu* attachedMenu() const { return menu_; }

signals:
    void mouseMoved(int x, int y);
    void mouseReleased(Qt::MouseButton button, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    static constexpr int kWidth = 231;
    static constexpr int kHeight = 315;
    QPoint picturePoint(QPointF at) const;

    const PaperDoll* doll_;
    QPointer<QMenu> menu_;
    double scale_ = 1;
};

} // namespace vsc::ui
