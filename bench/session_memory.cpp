// SPDX-License-Identifier: GPL-3.0-or-later
// Resident memory over a long session of the real window: the window soak's random events
// (tests/ui/window_events.h: clicks, keys, the paper doll's pop-up menus, the menus with Undo,
// Redo and the zoom, page switches, answered dialogs), with the process's resident set read
// from /proc/self/status every so many events. Not a benchmark of Google Benchmark's kind: it
// prints a table, one row a sample (scripts/session-memory.sh).
//
//   session_memory [events] [every] [seed]     (defaults 100000, 5000, 1)
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "ui/main_window.h"
#include "window_events.h"

namespace {

long residentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').constFirst().toLong();
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    const int events = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int every = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5000;
    const auto seed = static_cast<uint32_t>(argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 1);
    QTemporaryDir home;
    vsc::test::keepSettingsIn(home.path());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    vsc::TForm1 window;
    window.show();
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowActive(&window))
        return 1;
    vsc::test::WindowEvents session(window, seed, folder.path());
    std::printf("%8s %10s %8s %10s\n", "events", "VmRSS_KiB", "objects", "seconds");
    const auto start = std::chrono::steady_clock::now();
    const auto sample = [&](int n) {
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("%8d %10ld %8lld %10.1f\n", n, residentKiB(),
                    static_cast<long long>(window.findChildren<QObject*>().size()), seconds);
        std::fflush(stdout);
    };
    sample(0);
    for (int n = 1; n <= events; ++n) {
        session.next();
        if (n % every == 0)
            sample(n);
    }
    return 0;
}
