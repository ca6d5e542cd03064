// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own small pictures, drawn at build time and carried as resources: the program's
// icon in every size the desktop may ask for, the reset picture and the About window's picture.
#include <QLabel>
#include <QTest>

#include "ui/about_window.h"
#include "ui/application.h"
#include "window_fixture.h"

using namespace vsc;
using namespace vsc::test;

class EmblemsTest : public QObject {
    Q_OBJECT
private slots:
    void theProgramsIconComesInEverySize() {
        const QIcon icon = QApplication::windowIcon();
        QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}}));
        // A size it has, one between two (the larger scaled down), one beyond the largest.
        QCOMPARE(icon.pixmap(48, 48).size(), QSize(48, 48));
        QCOMPARE(icon.pixmap(20, 20).size(), QSize(20, 20));
        QCOMPARE(icon.pixmap(256, 256).size(), QSize(128, 128));
        const QImage small = icon.pixmap(20, 20).toImage();
        int opaque = 0;
        for (int y = 0; y < small.height(); ++y)
            for (int x = 0; x < small.width(); ++x)
                opaque += small.pixelColor(x, y).alpha() > 0;
        QVERIFY2(opaque > 100, qPrintable(QString::number(opaque)));
    }

    void theWindowsPicturesAreThere() {
        auto window = shownWindow();
        QAbstractButton* reset = control<QAbstractButton>(*window, "Image2");
        // The reset picture is drawn on its button: many of the button's pixels differ from its
        // corner's, which the picture leaves bare.
        const QImage shot = reset->grab().toImage();
        int drawn = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                drawn += shot.pixel(x, y) != shot.pixel(0, 0);
        QVERIFY2(drawn > 100, qPrintable(QString::number(drawn)));

        TForm3* about = window->aboutWindow();
        QCOMPARE(about->findChild<QLabel*>("Image1")->pixmap().size(), QSize(236, 129));
        QCOMPARE(about->windowIcon().availableSizes(), QList<QSize>{QSize(64, 64)});
    }
};

int main(int argc, char** argv) {
    // The program's own application object, which sets the icon.
    ui::Application app(argc, argv);
    EmblemsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "emblems_test.moc"
