// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The objectives that follow the first one ("then max HP"): a row each, up to three, with its
// direction (max or min) and its target from the same list as the first objective's, and a button
// that takes it away; "Add then" adds a row. Ties of the first objective are settled by the second,
// and so on. The rows are made once and shown as needed, so the keyboard's order through them
// never changes. The page lays each row out under the first objective, its "then" where the
// first objective's label stands, its pickers as wide as the first objective's.
#include <QObject>
#include <QStringList>
#include <array>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

namespace vsc::ui {

class ThenObjectives : public QObject {
    Q_OBJECT
public:
    static constexpr int kMostRows = 3;

    // One "then" objective as the row shows it: the direction and the target's place in the list.
    struct Then {
        bool max = true;
        int term = 0;
        bool operator==(const Then&) const = default;
    };

    // The rows' widgets are the page's; their pickers take the widths of the first objective's.
    ThenObjectives(QWidget* page, QComboBox* firstKind, QComboBox* firstTarget);

    // What the page lays out: "Add then" beside the first objective, and each row's "then" and
    // its pickers with its Remove.
    QPushButton* addButton() const { return add_; }
    QLabel* rowLabel(int row) const { return rows_[size_t(row)].then; }
    QWidget* rowLine(int row) const { return rows_[size_t(row)].line; }
    // The targets the rows offer, in order; a row keeps the target it showed when it is still there.
    void setTerms(const QStringList& terms);
    // The rows shown as these objectives; nothing is signalled.
    void setObjectives(const std::vector<Then>& objectives);
    std::vector<Then> objectives() const;
    // The controls in the order the keyboard goes through them, "Add then" last.
    std::vector<QWidget*> focusOrder() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // The player added, removed or changed a row.
    void edited();

private:
    struct Row {
        QLabel* then = nullptr;
        QWidget* line = nullptr;
        QComboBox* kind = nullptr;
        QComboBox* target = nullptr;
        QPushButton* remove = nullptr;
    };
    void addRow();
    void removeRow(int row);
    void showCount(int count);

    std::array<Row, kMostRows> rows_{};
    int shown_ = 0;
    bool setting_ = false;
    QPushButton* add_ = nullptr;
    QComboBox* firstKind_ = nullptr;
    QComboBox* firstTarget_ = nullptr;
    QStringList terms_;
};

} // namespace vsc::ui
