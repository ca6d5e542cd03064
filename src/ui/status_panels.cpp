// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/status_panels.h"

#include <QHBoxLayout>

namespace vsc::ui {

StatusPanels::StatusPanels(std::initializer_list<int> widths, QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    int n = 0;
    for (int w : widths) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(n++));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setFixedWidth(w);
        label->setIndent(2);
        label->setTextFormat(Qt::PlainText);
        row->addWidget(label);
        panels_.push_back(label);
    }
    row->addStretch(1);
    setFixedHeight(19);
}

void StatusPanels::setPanelText(int i, const QString& text) {
    QLabel* label = panels_[static_cast<size_t>(i)];
    if (label->text() != text)
        label->setText(text);
}

} // namespace vsc::ui
