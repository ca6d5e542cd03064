// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into a window program to tell when its first window has been painted: at the first paint
// event of any widget it waits for the rest of that repaint to finish, writes "painted" on
// standard output and asks the event loop to end. The program itself is not changed.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <unistd.h>

namespace {

class PaintProbe : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                static const char line[] = "painted\n";
                [[maybe_unused]] const ssize_t n = ::write(STDOUT_FILENO, line, sizeof line - 1);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

void installPaintProbe() { qApp->installEventFilter(new PaintProbe(qApp)); }

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installPaintProbe)
