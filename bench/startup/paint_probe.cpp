// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into a window program to tell when its first window has been painted: at the first paint
// event of any widget it waits for the rest of that repaint to finish, writes "painted" on
// standard output and asks the event loop to end (or, with VSC_PROBE_EXIT_AT_PAINT set, ends the
// process there). The program itself is not changed.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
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
                // For a profile of start-up alone (callgrind): end here, without tearing down.
                if (std::getenv("VSC_PROBE_EXIT_AT_PAINT"))
                    ::_exit(0);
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
