// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A monster's bar on the 1 Hit Chart page: a progress bar that the keyboard reaches, and that
// shows it has the focus with a frame of its own (the style draws none on a progress bar).
#include <QProgressBar>

namespace vsc::ui {

class ChartBar : public QProgressBar {
    Q_OBJECT
public:
    explicit ChartBar(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vsc::ui
