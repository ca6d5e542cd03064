#pragma once
// Image1: the 231 x 315 paper doll. It paints the calculator's picture at (0, 0), so widget
// pixels are picture pixels, and reports the mouse in those coordinates. A right click opens
// whichever pop-up menu the hint handler attached last, or nothing.
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <QMenu>

namespace vsc::ui {

class PaperDollView : public QWidget {
    Q_OBJECT
public:
    explicit PaperDollView(const QImage* picture, QWidget* parent = nullptr);

    void attachMenu(QMenu* menu) { menu_ = menu; }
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
    const QImage* picture_;
    QPointer<QMenu> menu_;
};

} // namespace vsc::ui
