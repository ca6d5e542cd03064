// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A status bar with fixed panels side by side (StatusBar1: 100 and six of 80; StatusBar2: 400).
// Each panel is a label, so a screen reader reads its text. A text longer than its panel is cut
// with an ellipsis; the panel's tooltip and what a screen reader reads hold it whole.
#include <QLabel>
#include <QWidget>
#include <initializer_list>
#include <vector>

namespace vsc::ui {

class StatusPanels : public QWidget {
    Q_OBJECT
public:
    StatusPanels(std::initializer_list<int> widths, QWidget* parent = nullptr);

    int panelCount() const { return static_cast<int>(panels_.size()); }
    // The text as it was given, whole.
    QString panelText(int i) const;
    // What the panel shows: the text, cut to fit.
    QString shownText(int i) const { return panels_[static_cast<size_t>(i)]->text(); }
    void setPanelText(int i, const QString& text);
    QLabel* panel(int i) const { return panels_[static_cast<size_t>(i)]; }
    int panelWidth(int i) const { return panels_[static_cast<size_t>(i)]->width(); }

private:
    std::vector<QLabel*> panels_;
};

} // namespace vsc::ui
