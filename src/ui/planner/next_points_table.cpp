// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/next_points_table.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>

#include "engine/plan_words.h"
#include "ui/latin1.h"
#include "ui/planner/readable_label.h"

namespace vsc::ui {

namespace {

// Builds a read-only grid, a row for each attribute and a column for each step in kNextPointSteps,
// under a caption. It starts hidden; showPoints either fills every cell and shows it, or empties
// the caption and hides it. fit sizes the grid to its texts after each filling and again when the
// event filter sees a font or style change. The names must keep the order of the first index of
// PlanNextPoints::more, because showPoints uses one index for both.
constexpr std::array<const char*, 4> kAttributes{"Strength", "Spirit", "Dex", "Power"};

} // namespace

NextPointsTable::NextPointsTable(QWidget* parent) : QWidget(parent) {
    caption_ = new ReadableLabel(this);
    caption_->setObjectName(QStringLiteral("PlannerNextPointsCaption"));
    caption_->setAccessibleName(QStringLiteral("Where more points would go"));
    table_ = new QTableWidget(int(kAttributes.size()), int(kNextPointSteps.size()), this);
    table_->setObjectName(QStringLiteral("PlannerNextPoints"));
    table_->setAccessibleName(QStringLiteral("The first objective with more points in one attribute"));
    QStringList steps;
    for (int32_t step : kNextPointSteps)
        steps << QStringLiteral("+%1").arg(step);
    table_->setHorizontalHeaderLabels(steps);
    QStringList attributes;
    for (const char* a : kAttributes)
        attributes << QString::fromLatin1(a);
    table_->setVerticalHeaderLabels(attributes);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    // Tab leaves the table instead of stepping through its cells.
    table_->setTabKeyNavigation(false);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With both scroll bars off, cells beyond the widget's edge could not be reached, so the size
    // hint follows the contents and the fixed policy holds the layout to it.
    table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The zoom changes the table's and its headers' fonts one by one: the cells follow each.
    table_->installEventFilter(this);
    table_->horizontalHeader()->installEventFilter(this);
    table_->verticalHeader()->installEventFilter(this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(caption_);
    column->addWidget(table_, 0, Qt::AlignLeft);
    column->addStretch(1); // the caption stays over the table whatever the room
    hide();
}

void NextPointsTable::showPoints(const std::optional<PlanNextPoints>& next) {
    if (!next) {
        // Empty words also take the caption out of the Tab order.
        caption_->say({});
        hide();
        return;
    }
    caption_->say("Where more points would take " + latin1(next->words) + " (now " +
                  latin1(groupedNumber(next->now)) + "):");
    for (size_t a = 0; a < kAttributes.size(); ++a)
        for (size_t s = 0; s < kNextPointSteps.size(); ++s) {
            // setItem takes ownership and deletes the cell's previous item, so the table can be
            // refilled freely.
            auto* item = new QTableWidgetItem(latin1(groupedNumber(next->more[a][s])));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(int(a), int(s), item);
        }
    show();
    fit();
}

std::vector<QWidget*> NextPointsTable::focusOrder() const { return {caption_, table_}; }

bool NextPointsTable::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        fit();
        // A filter runs before the watched widget handles the event, so a second fit is queued to
        // measure once that handling is done.
        QMetaObject::invokeMethod(
            this, [this] { fit(); }, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void NextPointsTable::fit() {
    table_->resizeColumnsToContents();
    table_->resizeRowsToContents();
    // The layout has to be told that the size hint changed.
    table_->updateGeometry();
}

} // namespace vsc::ui
