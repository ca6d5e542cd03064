// SPDX-License-Identifier: GPL-3.0-or-later
// Qt Charts is loaded with the progression page, never at start-up: the window runs without it
// until the page is first entered, and then plots through the library it loaded.
#include <QFile>
#include <QTabWidget>

#include "ui/plot_interface.h"
#include "ui/progression_page.h"
#include "window_fixture.h"

using namespace vsc;
using namespace vsc::test;

namespace {

// Whether a library whose file name holds the text is mapped into this process.
bool loaded(const char* library) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    return maps.readAll().contains(library);
}

} // namespace

class PlotLoadingTest : public QObject {
    Q_OBJECT
private slots:
    void theChartLibraryComesWithThePage() {
        auto window = shownWindow();
        auto* pages = control<QTabWidget>(*window, "PageControl1");
        pages->setCurrentIndex(1); // the chart page needs no plot either
        QApplication::processEvents();
        QVERIFY(!loaded("libQt6Charts"));
        QVERIFY(!loaded("libvanthir-progression-plot"));

        pages->setCurrentWidget(control<QWidget>(*window, "TabSheet3"));
        auto* page = control<ui::ProgressionPage>(*window, "ProgressionPage");
        QVERIFY(loaded("libQt6Charts"));
        QVERIFY(loaded("libvanthir-progression-plot"));
        QVERIFY(page->plot()->area() != page->plot()->widget()); // the chart's viewport, not the stand-in
        QTRY_VERIFY(!page->busy());
        QCOMPARE(page->levels().size(), size_t{600});
    }
};

QTEST_MAIN(PlotLoadingTest)
#include "plot_loading_test.moc"
