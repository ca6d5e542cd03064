// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The objectives that follow the first one ("then max HP"): a row each, up to three, with its
// direction (max or min) and its target from the same list as the first objective's, and a button
// that takes it away; "Add then" adds a row. Ties of the first objective are settled by the second,
// and so on. The rows are made once and shown as needed, so the keyboard's order through them
// never changes.
#include <QStringList>
#include <QWidget>
#include <array>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace vsc::ui {

class ThenObjectives : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMostRows = 3;

    // One "then" objective as the row shows it: the direction and the target's place in the list.
    struct Then {
        bool max = true;
        int term = 0;
        bool operator==(const Then&) const = default;
    };

    explicit ThenObjectives(QWidget* parent = nullptr);

    // "Add then": the page lays it out beside the first objective.
    QPushButton* addButton() const { return add_; }
    // The targets the rows offer, in order; a row keeps the target it showed when it is still there.
    void setTerms(const QStringList& terms);
    // The rows shown as these objectives; nothing is signalled.
    void setObjectives(const std::vector<Then>& objectives);
    std::vector<Then> objectives() const;
    // The controls in the order the keyboard goes through them, "Add then" last.
    std::vector<QWidget*> focusOrder() const;

signals:
    // The player added, removed or changed a row.
    void edited();

private:
    struct Row {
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
    QStringList terms_;
};

} // namespace vsc::ui
