// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about_window.h"

#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "ui/form_font.h"

namespace vsc {

namespace {
// Builds a small window of fixed size from a picture, three lines of text and an OK button, placed
// by pixel coordinates. The button and a plain Escape both end in Button1Click, which hides the
// window and does not destroy it, so the same object can be shown again. The widgets are children
// of the window, and Qt deletes them with it.
QLabel* label(QWidget* parent, const char* text, int x, int y) {
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    l->move(x, y);
    // No layout sizes these labels, so each takes the size of its text here.
    l->adjustSize();
    return l;
}
} // namespace

TForm3::TForm3(QWidget* parent) : QWidget(parent, Qt::Dialog) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("About Quilpen"));
    setFont(ui::formFont());
    setWindowIcon(QIcon(QStringLiteral(":/emblems/app-icon-64.png")));
    setAttribute(Qt::WA_QuitOnClose, false); // closing it never ends the program
    setFixedSize(297, 280);
    move(632, 348);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(24, 8, 236, 129);
    // The picture is stretched to the 236 by 129 label, whatever its own size.
    picture->setScaledContents(true);
    picture->setPixmap(QPixmap(QStringLiteral(":/emblems/about.png")));
    picture->setAccessibleName(QStringLiteral("Vanthir Stat Calc"));

    label(this, "Version 2.0", 24, 144)->setObjectName(QStringLiteral("Label1"));
    label(this, "Vanthir characters:", 24, 160)->setObjectName(QStringLiteral("Label2"));
    label(this, "ferro78, ironwarden, ferro", 88, 176)->setObjectName(QStringLiteral("Label3"));

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(216, 248, 75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
}

void TForm3::Button1Click() { hide(); }

// Escape held with a modifier, like other keys, is left to QWidget.
void TForm3::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Button1Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace vsc
