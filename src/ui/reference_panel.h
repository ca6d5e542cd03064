// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reference beside the paper doll: whose sheet it is and at what level, and for each compared
// figure how far the sheet stands above (green) or below (red) it; blank where they agree. It
// shows only while there is a reference.
#include <QFrame>
#include <QString>
#include <array>

#include "engine/comparison.h"

class QLabel;

namespace vsc::ui {

class ReferencePanel : public QFrame {
    Q_OBJECT
public:
    explicit ReferencePanel(QWidget* parent = nullptr);

    // Shows the sheet against the comparison's reference, or hides the panel when it has none.
    void showComparison(const Comparison& comparison, const StatCalc& calc);

protected:
    void changeEvent(QEvent* event) override;

private:
    // The differences' column as wide as the longest difference in the panel's font as it is.
    void widenForLongestDifference();

    QLabel* character_ = nullptr;
    std::array<QLabel*, kComparedFields.size()> differences_{};
};

} // namespace vsc::ui
