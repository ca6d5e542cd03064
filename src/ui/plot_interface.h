// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the progression page asks of its plot. The plot draws with Qt Charts and lives in a library
// of its own (libvanthir-progression-plot), loaded the first time the page is built: start-up
// never loads Qt Charts. The page reaches the plot only through this interface; the plot reports
// through the three callbacks.
#include <QColor>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "engine/progression.h"

namespace vsc::ui {

// The figures plotted, in the order of their series and of their check boxes.
inline constexpr std::array<FieldId, 6> kPlottedFields{
    FieldId::Attack, FieldId::Defence, FieldId::HP, FieldId::MP, FieldId::MagicAttack, FieldId::Weight};

// Where a compared field stands among a level's figures (the order of kComparedFields).
inline size_t figureIndex(FieldId field) {
    const auto at = std::find(kComparedFields.begin(), kComparedFields.end(), field);
    return static_cast<size_t>(at - kComparedFields.begin());
}

// A plotted figure's colour, on the plot and beside its check box.
inline QColor plotColour(FieldId field) {
    switch (field) {
    case FieldId::Attack: return {200, 30, 30};
    case FieldId::Defence: return {30, 80, 200};
    case FieldId::HP: return {20, 150, 40};
    case FieldId::MP: return {130, 50, 180};
    case FieldId::MagicAttack: return {230, 130, 0};
    case FieldId::Weight: return {110, 80, 50};
    default: return Qt::black;
    }
}

class PlotInterface {
public:
    virtual ~PlotInterface() = default;

    // The plot as a widget, and the part of it that takes the mouse.
    virtual QWidget* widget() = 0;
    virtual QWidget* area() = 0;

    virtual void setLevels(const std::vector<LevelFigures>& levels) = 0;
    // The sheet's level, marked by a dashed line; none for a level outside those plotted.
    virtual void setSheetLevel(int level) = 0;
    virtual void setHoverLevel(int level) = 0;
    virtual void setSeriesShown(FieldId field, bool shown) = 0;
    virtual void setLogarithmic(bool on) = 0;
    // The plot area keeps at least this far from the left edge (what stands beside the plot below
    // it needs the room).
    virtual void setLeftInset(int pixels) = 0;
    // The plot area's left and right edges in area() coordinates.
    virtual std::pair<double, double> plotSpan() const = 0;

    // The pointer moved onto another level; 0 when it left the plot area.
    std::function<void(int level)> levelHovered;
    // The left button was pressed and released over the same level.
    std::function<void(int level)> levelClicked;
    // The plot area moved or changed its width.
    std::function<void()> plotSpanChanged;
};

// The plot library's one entry point, looked up by this name.
using MakePlot = PlotInterface* (*)(QWidget* parent);
inline constexpr char kMakePlotSymbol[] = "vscMakeProgressionPlot";

// The plot from its library (installed beside the program, or in the build tree); when the library
// cannot be loaded, a stand-in that says so and plots nothing.
PlotInterface* makeProgressionPlot(QWidget* parent);

} // namespace vsc::ui
