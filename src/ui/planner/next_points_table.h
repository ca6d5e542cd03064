// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Where does my next point go": the first objective's value with 1, 10 and 100 more points in
// each attribute, the rest of the sheet as it stands, as a small table under a caption that says
// what it values and what it is now. Its columns take the room their texts need at the font on
// show, the zoom's included.
#include <QWidget>
#include <vector>

#include "engine/plan_reasons.h"

class QLabel;
class QTableWidget;

namespace vsc::ui {

class ReadableLabel;

class NextPointsTable : public QWidget {
    Q_OBJECT
public:
    explicit NextPointsTable(QWidget* parent = nullptr);
    // Shown with these figures; hidden with none (min Level, or no search yet).
    void showPoints(const std::optional<PlanNextPoints>& next);
    QTableWidget* table() const { return table_; }
    // The caption, then the table: the keys' way through it.
    std::vector<QWidget*> focusOrder() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit();

    ReadableLabel* caption_ = nullptr;
    QTableWidget* table_ = nullptr;
};

} // namespace vsc::ui
