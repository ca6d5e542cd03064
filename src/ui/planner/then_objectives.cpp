// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/then_objectives.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

namespace vsc::ui {

// Keeps a fixed set of kMostRows rows, all built here, of which the first shown_ are visible.
// Adding and removing rows only changes that count and moves values between rows; no widgets are
// made later. objectives reads the visible rows as a max flag and an index into the terms, and
// setObjectives writes the same form back, so setTerms has to fill the pickers first. While
// setting_ is true, changes made by the code do not emit edited.
ThenObjectives::ThenObjectives(QWidget* page, QComboBox* firstKind, QComboBox* firstTarget)
    : QObject(page), firstKind_(firstKind), firstTarget_(firstTarget) {
    for (int r = 0; r < kMostRows; ++r) {
        Row& row = rows_[size_t(r)];
        const QString n = QString::number(r + 1);
        row.line = new QWidget(page);
        auto* line = new QHBoxLayout(row.line);
        line->setContentsMargins(0, 0, 0, 0);
        row.kind = new QComboBox(row.line);
        row.kind->setObjectName(QStringLiteral("PlannerThenKind") + n);
        row.kind->setAccessibleName(QStringLiteral("Then objective %1").arg(n));
        row.kind->addItems({QStringLiteral("max"), QStringLiteral("min")});
        row.target = new QComboBox(row.line);
        row.target->setObjectName(QStringLiteral("PlannerThenTarget") + n);
        row.target->setAccessibleName(QStringLiteral("Then objective %1's target").arg(n));
        row.target->setMaxVisibleItems(16);
        row.remove = new QPushButton(QStringLiteral("Remove"), row.line);
        row.remove->setObjectName(QStringLiteral("PlannerThenRemove") + n);
        row.remove->setAccessibleName(QStringLiteral("Remove then objective %1").arg(n));
        row.then = new QLabel(QStringLiteral("then"), page);
        row.then->setBuddy(row.kind);
        line->addWidget(row.kind);
        line->addWidget(row.target);
        line->addWidget(row.remove);
        line->addStretch(1);
        row.then->hide();
        row.line->hide();
        const auto changed = [this] {
            if (!setting_)
                emit edited();
        };
        connect(row.kind, &QComboBox::currentIndexChanged, this, changed);
        connect(row.target, &QComboBox::currentIndexChanged, this, changed);
        // r is captured by value, as the loop is long over when the button is clicked.
        connect(row.remove, &QPushButton::clicked, this, [this, r] { removeRow(r); });
    }
    add_ = new QPushButton(QStringLiteral("Add &then"), page);
    add_->setObjectName(QStringLiteral("PlannerAddThen"));
    add_->setAccessibleName(QStringLiteral("Add a then objective"));
    add_->setToolTip(QStringLiteral("An objective that settles the ties of the ones before it"));
    connect(add_, &QPushButton::clicked, this, [this] { addRow(); });
    // The zoom changes the first objective's width: the rows' pickers follow it.
    firstKind_->installEventFilter(this);
    firstTarget_->installEventFilter(this);
}

bool ThenObjectives::eventFilter(QObject* watched, QEvent* event) {
    // The resize event arrives after the new geometry is set, so width() already gives the new
    // width.
    if (event->type() == QEvent::Resize)
        for (const Row& row : rows_) {
            if (watched == firstKind_)
                row.kind->setFixedWidth(firstKind_->width());
            else if (watched == firstTarget_)
                row.target->setFixedWidth(firstTarget_->width());
        }
    return QObject::eventFilter(watched, event);
}

void ThenObjectives::setTerms(const QStringList& terms) {
    if (terms == terms_)
        return;
    terms_ = terms;
    setting_ = true;
    for (Row& row : rows_) {
        // The choice is carried over by its text, not its index: a term that moves from 3 to 5 is
        // still chosen. One that is gone gives -1, which max turns into the first entry.
        const QString was = row.target->currentText();
        row.target->clear();
        row.target->addItems(terms);
        row.target->setCurrentIndex(std::max<qsizetype>(0, terms.indexOf(was)));
    }
    setting_ = false;
}

void ThenObjectives::setObjectives(const std::vector<Then>& objectives) {
    setting_ = true;
    // Objectives beyond kMostRows are dropped.
    const int count = std::min<int>(int(objectives.size()), kMostRows);
    for (int r = 0; r < count; ++r) {
        rows_[size_t(r)].kind->setCurrentIndex(objectives[size_t(r)].max ? 0 : 1);
        rows_[size_t(r)].target->setCurrentIndex(objectives[size_t(r)].term);
    }
    showCount(count);
    setting_ = false;
}

std::vector<ThenObjectives::Then> ThenObjectives::objectives() const {
    std::vector<Then> out;
    // Hidden rows keep their old values, so only the first shown_ are read. Index 0 of the kind
    // picker is "max", by the order in which the constructor adds the items.
    for (int r = 0; r < shown_; ++r)
        out.push_back({rows_[size_t(r)].kind->currentIndex() == 0, rows_[size_t(r)].target->currentIndex()});
    return out;
}

// Rows that are hidden at the moment are in the list too, so it does not depend on shown_.
std::vector<QWidget*> ThenObjectives::focusOrder() const {
    std::vector<QWidget*> order;
    for (const Row& row : rows_)
        order.insert(order.end(), {row.kind, row.target, row.remove});
    order.push_back(add_);
    return order;
}

// A new row asks for the most HP by default (the tie most builds settle first); the keys go on
// in it.
void ThenObjectives::addRow() {
    if (shown_ >= kMostRows)
        return;
    // The first hidden row is the one at index shown_; the check above keeps that index in range.
    // Its values are set before it is shown, replacing what an earlier use left there.
    const Row& row = rows_[size_t(shown_)];
    setting_ = true;
    row.kind->setCurrentIndex(0);
    row.target->setCurrentIndex(std::max<qsizetype>(0, terms_.indexOf(QStringLiteral("HP"))));
    setting_ = false;
    showCount(shown_ + 1);
    row.kind->setFocus(Qt::TabFocusReason);
    // Sent once, after the row counts as shown, so a listener that calls objectives() gets the new
    // row too.
    emit edited();
}

// The rows below the one taken away move up; the keys go on where the row was.
void ThenObjectives::removeRow(int removed) {
    std::vector<Then> rest = objectives();
    if (removed < 0 || removed >= int(rest.size()))
        return;
    rest.erase(rest.begin() + removed);
    // This also lowers shown_, which the focus choice below relies on. With two rows, removing the
    // first moves the second's values to index 0 and the focus stays there; removing the second
    // leaves shown_ at 1, so the focus goes to index 0. With no row left it goes to the add
    // button, which showCount has enabled by then.
    setObjectives(rest);
    if (removed < shown_)
        rows_[size_t(removed)].remove->setFocus(Qt::TabFocusReason);
    else if (shown_ > 0)
        rows_[size_t(shown_ - 1)].remove->setFocus(Qt::TabFocusReason);
    else
        add_->setFocus(Qt::TabFocusReason);
    emit edited();
}

// The one place that sets shown_, so that it, the rows' visibility and the add button stay in
// step. The count must lie between 0 and kMostRows, because other methods use shown_ to index the
// rows.
void ThenObjectives::showCount(int count) {
    shown_ = count;
    for (int r = 0; r < kMostRows; ++r) {
        rows_[size_t(r)].then->setVisible(r < count);
        rows_[size_t(r)].line->setVisible(r < count);
    }
    add_->setEnabled(count < kMostRows);
}

} // namespace vsc::ui
