// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for start-up and memory: the least a Qt Widgets program does to show one window of
// the calculator's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Minimal window");
    window.resize(744, 528);
    window.show();
    return app.exec();
}
