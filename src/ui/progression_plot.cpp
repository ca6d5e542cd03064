// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/progression_plot.h"

#include <QAccessible>
#include <QGraphicsLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineSeries>
#include <QLocale>
#include <QLogValueAxis>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "rules/axis_step.h"
#include "ui/latin1.h"
#include "ui/plain_text.h"

namespace vsc::ui {

namespace {

constexpr double kLevelStep = 100; // between the level axis's labels
constexpr int kMostValueSteps = 6; // between the value axis's labels
constexpr int kUnsettledTickHeight = 6;

// Shaded levels: the bonus points run short there.
const QColor kShortShade(220, 40, 40, 38);
const QColor kUnsettledTick(200, 0, 0);
const QColor kSheetLevelLine(30, 30, 140);
const QColor kHoverLine(120, 120, 120);

} // namespace

// The view is given its chart as it is made: a chart set later would leave the view's own first
// chart to nobody.
ProgressionPlot::ProgressionPlot(QWidget* parent) : QChartView(new QChart, parent) {
    setObjectName(QStringLiteral("ProgressionPlot"));
    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::NoFrame);
    viewport()->setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Progression plot"));
    // The axes' labels are written in the plot's own font, 10 px at 100%, which the zoom scales.
    QFont small = font();
    small.setPixelSize(10);
    setFont(small);

    QChart* plot = chart(); // the view owns it
    // The labels group thousands, so that a long figure reads at a glance.
    plot->setLocalizeNumbers(true);
    plot->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    plot->legend()->hide(); // the check boxes above the plot name the series in their colours
    plot->setMargins(QMargins(0, 4, 8, 0));
    plot->setBackgroundRoundness(0);
    plot->layout()->setContentsMargins(0, 0, 0, 0);

    auto* levels = new QValueAxis;
    levels->setLabelFormat(QStringLiteral("%i"));
    levels->setTickType(QValueAxis::TicksDynamic);
    levels->setTickAnchor(0);
    levels->setTickInterval(kLevelStep);
    levels->setLabelsFont(font());
    levels->setRange(1, 2);
    plot->addAxis(levels, Qt::AlignBottom);
    levelAxis_ = levels;

    for (size_t i = 0; i < kPlottedFields.size(); ++i) {
        auto* line = new QLineSeries;
        line->setName(latin1(fieldInfo(kPlottedFields[i]).label));
        QPen pen(plotColour(kPlottedFields[i]));
        pen.setWidthF(1.5);
        line->setPen(pen);
        plot->addSeries(line);
        line->attachAxis(levels);
        series_[i] = line;
    }
    setLogarithmic(false);
    connect(plot, &QChart::plotAreaChanged, this, [this] {
        keepLeftInset();
        if (plotSpanChanged)
            plotSpanChanged();
        viewport()->update();
    });
}

QLineSeries* ProgressionPlot::series(FieldId field) const {
    const auto at = std::find(kPlottedFields.begin(), kPlottedFields.end(), field);
    return at == kPlottedFields.end() ? nullptr : series_[static_cast<size_t>(at - kPlottedFields.begin())];
}

void ProgressionPlot::setLevels(const std::vector<LevelFigures>& levels) {
    levels_ = levels;
    // Each level has a step of its own, half a step either side of it, the first and the last too.
    if (!levels_.empty())
        static_cast<QValueAxis*>(levelAxis_)
            ->setRange(levels_.front().level - 0.5, levels_.back().level + 0.5);
    fillSeries();
    fitValueAxis();
    if (hoverLevel_ != 0 && !levels_.empty())
        hoverLevel_ = std::clamp(hoverLevel_, levels_.front().level, levels_.back().level);
    describe();
    viewport()->update();
}

void ProgressionPlot::describe() {
    QStringList parts;
    if (!levels_.empty()) {
        QStringList shown;
        for (size_t i = 0; i < kPlottedFields.size(); ++i) {
            if (!series_[i]->isVisible())
                continue;
            const size_t figure = figureIndex(kPlottedFields[i]);
            int32_t low = levels_.front().figures[figure];
            int32_t high = low;
            for (const LevelFigures& l : levels_) {
                low = std::min(low, l.figures[figure]);
                high = std::max(high, l.figures[figure]);
            }
            shown << QStringLiteral("%1 from %2 to %3")
                         .arg(latin1(fieldInfo(kPlottedFields[i]).label))
                         .arg(low)
                         .arg(high);
        }
        parts << QStringLiteral("Levels %1 to %2%3")
                     .arg(levels_.front().level)
                     .arg(levels_.back().level)
                     .arg(logarithmic_ ? QStringLiteral(", logarithmic") : QString());
        parts << (shown.isEmpty() ? QStringLiteral("no figure shown") : shown.join(QStringLiteral("; ")));
        if (hoverLevel_ >= levels_.front().level && hoverLevel_ <= levels_.back().level) {
            const LevelFigures& l = levels_[static_cast<size_t>(hoverLevel_ - levels_.front().level)];
            QStringList figures;
            for (FieldId f : kPlottedFields)
                figures
                    << QStringLiteral("%1 %2").arg(latin1(fieldInfo(f).label)).arg(l.figures[figureIndex(f)]);
            parts << QStringLiteral("Level %1: %2").arg(hoverLevel_).arg(figures.join(QStringLiteral(", ")));
        }
    }
    const QString text = parts.join(QStringLiteral(". "));
    if (accessibleDescription() == text)
        return;
    setAccessibleDescription(text);
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void ProgressionPlot::setSheetLevel(int level) {
    if (level == sheetLevel_)
        return;
    sheetLevel_ = level;
    viewport()->update();
}

// Only the columns of the old and the new line are painted again: the pointer moves often, and
// the whole plot takes some milliseconds to paint.
void ProgressionPlot::setHoverLevel(int level) {
    if (level == hoverLevel_)
        return;
    for (int column : {hoverLevel_, level})
        if (column != 0 && !levels_.empty()) {
            const int x = mapFromScene(QPointF(sceneX(column), 0)).x();
            viewport()->update(QRect(x - 3, 0, 7, viewport()->height()));
        }
    hoverLevel_ = level;
    describe();
}

void ProgressionPlot::setSeriesShown(FieldId field, bool shown) {
    if (QLineSeries* line = series(field)) {
        line->setVisible(shown);
        fitValueAxis();
        describe();
    }
}

// A new value axis each time: the series leave the old one and take the new one.
void ProgressionPlot::setLogarithmic(bool on) {
    if (valueAxis_ && on == logarithmic_)
        return;
    logarithmic_ = on;
    if (valueAxis_) {
        chart()->removeAxis(valueAxis_);
        delete valueAxis_;
    }
    QAbstractAxis* axis = nullptr;
    if (on) {
        auto* log = new QLogValueAxis;
        log->setBase(10);
        log->setLabelFormat(QStringLiteral("%.0f"));
        log->setMinorTickCount(-1); // the steps between the powers of ten, lightly
        log->setMinorGridLineColor(QColor(238, 238, 238));
        axis = log;
    } else {
        auto* linear = new QValueAxis;
        linear->setLabelFormat(QStringLiteral("%.0f"));
        linear->setTickType(QValueAxis::TicksDynamic);
        axis = linear;
    }
    axis->setObjectName(QStringLiteral("ValueAxis"));
    axis->setLabelsFont(font());
    valueAxis_ = axis;
    fillSeries(); // before the new axis meets the series: it may take no point of 0 or less
    chart()->addAxis(axis, Qt::AlignLeft);
    for (QLineSeries* line : series_)
        line->attachAxis(axis);
    fitValueAxis();
    describe();
    viewport()->update();
}

void ProgressionPlot::fillSeries() {
    for (size_t i = 0; i < kPlottedFields.size(); ++i) {
        const size_t figure = figureIndex(kPlottedFields[i]);
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(levels_.size()));
        for (const LevelFigures& l : levels_) {
            const int32_t value = l.figures[figure];
            if (!logarithmic_ || value > 0)
                points.append(QPointF(l.level, value));
        }
        series_[i]->replace(points);
    }
}

void ProgressionPlot::fitValueAxis() {
    double low = 0;
    double high = 0;
    bool any = false;
    for (size_t i = 0; i < kPlottedFields.size(); ++i) {
        if (!series_[i]->isVisible())
            continue;
        for (const QPointF& p : series_[i]->points()) {
            low = any ? std::min(low, p.y()) : p.y();
            high = any ? std::max(high, p.y()) : p.y();
            any = true;
        }
    }
    if (logarithmic_) {
        // Whole powers of ten around what is shown.
        const double bottom = any ? std::floor(std::log10(low)) : 0;
        double top = any ? std::ceil(std::log10(high)) : 1;
        if (top <= bottom)
            top = bottom + 1;
        static_cast<QLogValueAxis*>(valueAxis_)->setRange(std::pow(10.0, bottom), std::pow(10.0, top));
        return;
    }
    low = std::min(low, 0.0); // the linear axis starts at 0 unless a figure goes below it
    if (high <= low)
        high = low + 10;
    // Round steps from 0, the range whole steps around what is shown.
    const double step =
        static_cast<double>(roundAxisStep(static_cast<int64_t>(std::ceil(high - low)), kMostValueSteps));
    auto* axis = static_cast<QValueAxis*>(valueAxis_);
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
    axis->setRange(std::floor(low / step) * step, std::ceil(high / step) * step);
}

void ProgressionPlot::setLeftInset(int pixels) {
    leftInset_ = pixels;
    keepLeftInset();
}

// The chart's left margin grows or shrinks by what the plot area lacks or has over the inset;
// the next layout then meets it.
void ProgressionPlot::keepLeftInset() {
    QMargins margins = chart()->margins();
    const int lack = static_cast<int>(std::ceil(leftInset_ - chart()->plotArea().left()));
    const int left = std::max(0, margins.left() + lack);
    if (left != margins.left()) {
        margins.setLeft(left);
        chart()->setMargins(margins);
    }
}

int ProgressionPlot::levelAt(QPoint viewportPoint) const {
    if (levels_.empty())
        return 0;
    const QPointF inChart = chart()->mapFromScene(mapToScene(viewportPoint));
    if (!chart()->plotArea().contains(inChart))
        return 0;
    const double level = chart()->mapToValue(inChart, series_[0]).x();
    return std::clamp(static_cast<int>(std::lround(level)), levels_.front().level, levels_.back().level);
}

std::pair<double, double> ProgressionPlot::plotSpan() const {
    const QRectF area = chart()->mapRectToScene(chart()->plotArea());
    return {mapFromScene(area.topLeft()).x(), mapFromScene(area.topRight()).x()};
}

double ProgressionPlot::sceneX(double level) const {
    return chart()->mapToScene(chart()->mapToPosition(QPointF(level, 1), series_[0])).x();
}

void ProgressionPlot::hover(int level) {
    if (level == hoverLevel_)
        return;
    setHoverLevel(level);
    if (levelHovered)
        levelHovered(level);
}

QString ProgressionPlot::itemsAt(int level) const {
    if (levels_.empty() || level < levels_.front().level || level > levels_.back().level)
        return {};
    const LevelFigures& l = levels_[static_cast<size_t>(level - levels_.front().level)];
    QStringList lines{QStringLiteral("Level %1").arg(level)};
    for (size_t p = 0; p < kProgressionPositionNames.size(); ++p)
        lines << QStringLiteral("%1: %2").arg(latin1(kProgressionPositionNames[p]),
                                              l.items[p].empty() ? QStringLiteral("-") : latin1(l.items[p]));
    return lines.join(QLatin1Char('\n'));
}

bool ProgressionPlot::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString items = itemsAt(levelAt(help->pos()));
        if (items.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), plainTip(items), viewport());
        return true;
    }
    if (event->type() == QEvent::Leave)
        hover(0);
    return QChartView::viewportEvent(event);
}

void ProgressionPlot::mouseMoveEvent(QMouseEvent* event) {
    hover(levelAt(event->position().toPoint()));
    QChartView::mouseMoveEvent(event);
}

void ProgressionPlot::mousePressEvent(QMouseEvent* event) {
    pressedLevel_ = event->button() == Qt::LeftButton ? levelAt(event->position().toPoint()) : 0;
    QChartView::mousePressEvent(event);
}

void ProgressionPlot::mouseReleaseEvent(QMouseEvent* event) {
    const int level = event->button() == Qt::LeftButton ? levelAt(event->position().toPoint()) : 0;
    const bool chosen = level != 0 && level == pressedLevel_;
    pressedLevel_ = 0;
    QChartView::mouseReleaseEvent(event);
    if (chosen)
        if (levelClicked)
            levelClicked(level);
}

// The view sets its scene to the chart's new size only after the chart has laid itself out (and
// said so): the plot's place in the view is known from here on.
void ProgressionPlot::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    keepLeftInset();
    if (plotSpanChanged)
        plotSpanChanged();
}

void ProgressionPlot::changeEvent(QEvent* event) {
    QChartView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        for (QAbstractAxis* axis : {levelAxis_, valueAxis_})
            if (axis)
                axis->setLabelsFont(font());
}

void ProgressionPlot::focusInEvent(QFocusEvent* event) {
    QChartView::focusInEvent(event);
    // The keyboard starts from the sheet's level, or the first.
    if (hoverLevel_ == 0 && !levels_.empty() && event->reason() != Qt::MouseFocusReason)
        hover(std::clamp(sheetLevel_, levels_.front().level, levels_.back().level));
    viewport()->update();
}

void ProgressionPlot::keyPressEvent(QKeyEvent* event) {
    if (levels_.empty()) {
        QChartView::keyPressEvent(event);
        return;
    }
    const int first = levels_.front().level;
    const int last = levels_.back().level;
    const int at = hoverLevel_ != 0 ? hoverLevel_ : std::clamp(sheetLevel_, first, last);
    int to = at;
    switch (event->key()) {
    case Qt::Key_Left: to = at - 1; break;
    case Qt::Key_Right: to = at + 1; break;
    case Qt::Key_PageDown: to = at - 10; break;
    case Qt::Key_PageUp: to = at + 10; break;
    case Qt::Key_Home: to = first; break;
    case Qt::Key_End: to = last; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (levelClicked)
            levelClicked(at);
        event->accept();
        return;
    default: QChartView::keyPressEvent(event); return;
    }
    hover(std::clamp(to, first, last));
    event->accept();
}

void ProgressionPlot::drawForeground(QPainter* painter, const QRectF& rect) {
    QChartView::drawForeground(painter, rect);
    if (levels_.empty())
        return;
    const QRectF area = chart()->mapRectToScene(chart()->plotArea());
    painter->save();
    painter->setClipRect(area);
    painter->setRenderHint(QPainter::Antialiasing, false);

    // The runs of levels whose bonus points run short, each level half a step either side.
    const size_t bonus = figureIndex(FieldId::BonusPointsLeft);
    for (size_t i = 0; i < levels_.size();) {
        if (levels_[i].figures[bonus] >= 0) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end + 1 < levels_.size() && levels_[end + 1].figures[bonus] < 0)
            ++end;
        const double left = sceneX(levels_[i].level - 0.5);
        const double right = sceneX(levels_[end].level + 0.5);
        painter->fillRect(QRectF(left, area.top(), right - left, area.height()), kShortShade);
        i = end + 1;
    }
    for (const LevelFigures& l : levels_)
        if (!l.settled)
            painter->fillRect(QRectF(sceneX(l.level) - 1, area.top(), 2, kUnsettledTickHeight),
                              kUnsettledTick);

    if (hoverLevel_ != 0) {
        // Under the keyboard the line is the focus: drawn bolder.
        painter->setPen(
            QPen(hasFocus() ? palette().color(QPalette::Highlight) : kHoverLine, hasFocus() ? 2 : 1));
        const double x = sceneX(hoverLevel_);
        painter->drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    }
    if (sheetLevel_ >= levels_.front().level && sheetLevel_ <= levels_.back().level) {
        painter->setPen(QPen(kSheetLevelLine, 1.5, Qt::DashLine));
        const double x = sceneX(sheetLevel_);
        painter->drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    }
    painter->restore();
}

} // namespace vsc::ui

// The library's entry point: the page looks it up by name once the library is loaded.
extern "C" Q_DECL_EXPORT vsc::ui::PlotInterface* vscMakeProgressionPlot(QWidget* parent) {
    return new vsc::ui::ProgressionPlot(parent);
}
