// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The gear timeline under the progression plot: a row per position, each run of levels that wear
// the same item a coloured bar from its first level to its last, lined up with the plot's level
// axis. A bar shows the item's icon and name where there is room for them; the pointer over a
// bar shows the item's name, its levels and the item's own figures.
//
// The keyboard reads it too: the timeline takes the focus, Up and Down choose the row, Left and
// Right the run (Home and End the first and last), and the run under the focus is framed, shown in
// a tooltip under its bar and given to a screen reader as the timeline's description.
#include <QHash>
#include <QImage>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "engine/progression.h"

namespace vsc {
class PictureSource;
}

namespace vsc::ui {

class GearTimeline : public QWidget {
    Q_OBJECT
public:
    // Icons come from the window's pictures.
    explicit GearTimeline(const PictureSource& pictures, QWidget* parent = nullptr);

    // The runs of the levels from `first` to `last`, and the sheet they were computed from (its
    // copies give a run's item figures).
    void setRuns(std::array<std::vector<GearRun>, kProgressionPositions.size()> runs, int first, int last,
                 SheetState sheet);
    // Where the levels lie in this widget: the left edge of the first level's step and the right
    // edge of the last's (each level is as wide as the plot's).
    void setSpan(double left, double right);
    void setSheetLevel(int level);
    void setHoverLevel(int level);

    const std::array<std::vector<GearRun>, kProgressionPositions.size()>& runs() const { return runs_; }
    // The row (position) and the run under a point, if any.
    std::optional<std::pair<size_t, GearRun>> runAt(QPoint point) const;
    // What the pointer over that point shows: the item's name, its levels and figures.
    QString hintAt(QPoint point) const;
    // The rectangle a run's bar fills.
    QRect barRect(size_t row, const GearRun& run) const;
    // The room a row's name is written in, left of the first level.
    QRect nameRect(size_t row) const;

    // The room the rows' names take at the left, with the gap before the first level.
    int labelColumnWidth() const;

    // What a run's hint says, as the pointer over it shows it.
    QString hintOf(size_t row, size_t index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The font changed (the zoom), and with it the room the rows' names take.
    void labelColumnChanged();

protected:
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void moveKeyboardTo(size_t row, size_t index);
    void paintKeyboardFrame(QPainter& painter);
    void describe();
    int rowHeight() const;
    double xOf(double level) const;
    int levelAt(int x) const;
    const QImage& icon(const std::string& item);

    const PictureSource& pictures_;
    std::array<std::vector<GearRun>, kProgressionPositions.size()> runs_;
    int first_ = 1;
    int last_ = 1;
    SheetState sheet_;
    double left_ = 0;
    double right_ = 0;
    int sheetLevel_ = 0;
    int hoverLevel_ = 0;
    QHash<QString, QImage> icons_; // by item name; a null image for an item without one
    std::optional<std::pair<size_t, size_t>> keyboard_;
};

} // namespace vsc::ui
