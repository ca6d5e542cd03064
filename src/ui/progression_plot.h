// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plot of the progression page: six of the compared figures over the levels, each series
// shown or hidden on its own, on a linear or a logarithmic value axis. Levels whose bonus points
// run short are shaded, levels that did not settle are ticked along the top, the sheet's own
// level is a dashed line and the level under the pointer a thin one. Moving over the plot names
// the level under the pointer; a click chooses it. The keyboard does the same: Left and Right
// move the level's line (Page Up and Page Down by ten, Home and End to the ends), Return or Space
// chooses it. A screen reader reads the plot's series with their range, and the level marked.
//
// On the logarithmic axis a figure of 0 or less has no place: such points are left out of their
// series (the line joins the points either side), and the label under the plot still gives the
// figure as it is.
#include <QChartView>
#include <array>
#include <cstddef>
#include <vector>

#include "ui/plot_interface.h"

class QAbstractAxis;
class QLineSeries;

namespace vsc::ui {

class ProgressionPlot : public QChartView, public PlotInterface {
    Q_OBJECT
public:
    explicit ProgressionPlot(QWidget* parent = nullptr);

    QWidget* widget() override { return this; }
    QWidget* area() override { return viewport(); }
    void setLevels(const std::vector<LevelFigures>& levels) override;
    void setSheetLevel(int level) override;
    void setHoverLevel(int level) override;
    void setSeriesShown(FieldId field, bool shown) override;
    void setLogarithmic(bool on) override;
    bool logarithmic() const { return logarithmic_; }
    // The value axis's labels stand in the room left of the plot area.
    void setLeftInset(int pixels) override;

    QLineSeries* series(FieldId field) const;
    QAbstractAxis* valueAxis() const { return valueAxis_; }

    // The level plotted under a point of the viewport, or 0 outside the plot area.
    int levelAt(QPoint viewportPoint) const;
    // The plot area's left and right edges, in the viewport's coordinates: the left edge of the
    // first level's step and the right edge of the last's.
    std::pair<double, double> plotSpan() const override;

protected:
    bool viewportEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;

private:
    void fillSeries();
    void fitValueAxis();
    void keepLeftInset();
    void hover(int level);
    // A level's x in scene coordinates.
    double sceneX(double level) const;
    QString itemsAt(int level) const;
    // The series shown and their range, and the marked level's figures, in words.
    void describe();

    std::vector<LevelFigures> levels_;
    std::array<QLineSeries*, kPlottedFields.size()> series_{};
    QAbstractAxis* levelAxis_ = nullptr;
    QAbstractAxis* valueAxis_ = nullptr;
    bool logarithmic_ = false;
    int sheetLevel_ = 0;
    int hoverLevel_ = 0;
    int pressedLevel_ = 0;
    int leftInset_ = 0;
};

} // namespace vsc::ui
