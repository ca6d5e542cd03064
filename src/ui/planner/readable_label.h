// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label whose words a screen reader can read, not only its name: to assistive technology it is
// a read-only text (its name says what the text is, the text is the label's own), and a change of
// its words is announced. A plain QLabel offers only its name, which the page sets to "Planner's
// answer" and the like.
#include <QLabel>

namespace vsc::ui {

class ReadableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ReadableLabel(QWidget* parent = nullptr);
    // The words on show, told to assistive technology when they differ from the last.
    void say(const QString& words);
};

} // namespace vsc::ui
