// The calculator's window program.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Ferro Vanthir 3.8e Calc"));
    window.resize(744, 528);
    window.show();
    return app.exec();
}
