// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TForm3, the About window. Created once, hidden; "A&bout" shows it without blocking the main
// window and "OK" (or Escape) hides it again.
#include <QWidget>

class QPushButton;

namespace vsc {

class TForm3 : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    void Button1Click();
    QPushButton* okButton() const { return Button1; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* Button1;
};

} // namespace vsc
