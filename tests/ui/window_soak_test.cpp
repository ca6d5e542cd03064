// SPDX-License-Identifier: GPL-3.0-or-later
// The window soak: thousands of seeded random user events through Qt (see window_events.h) on
// the real window, and after each one every control must show what the calculator holds. Built
// under AddressSanitizer and UndefinedBehaviorSanitizer, a memory fault or undefined behaviour
// anywhere on the way fails the run too. A failure names its seed and event number and lists the
// events that led to it; VSC_SOAK_SEED=<seed> runs one seed, VSC_SOAK_EVENTS=<count> sets the
// events per seed, VSC_SOAK_SEEDS=<count> runs seeds 1..count, and VSC_SOAK_LOG=1 prints every
// event as it is sent.
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

#include "window_events.h"
#include "window_fixture.h"

#ifdef VSC_SANITIZER_RUNTIME
#include <sanitizer/common_interface_defs.h>
#endif
#ifdef VSC_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace vsc::test {
namespace {

constexpr int kDefaultEvents = 2000;
constexpr int kDefaultSeeds = 3;
constexpr size_t kHistory = 30;

int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::max(1, std::atoi(value)) : fallback;
}

// What the run is doing, for a sanitizer's report: the process ends there, with no test
// failure of its own to say which seed and event it was. Never destroyed: a leak report comes
// after the static objects have gone.
struct RunState {
    uint32_t seed = 0;
    int event = 0; // 0 between runs
    std::deque<std::string> history;
};
RunState& run = *new RunState;

std::string replayLine(uint32_t seed, int events) {
    return "replay with VSC_SOAK_SEED=" + std::to_string(seed) +
           " VSC_SOAK_EVENTS=" + std::to_string(events) + " (VSC_SOAK_LOG=1 prints every event)";
}

std::string lastEvents() {
    std::string log;
    for (const std::string& h : run.history)
        log += "  " + h + "\n";
    return log;
}

[[maybe_unused]] void reportDeath() {
    if (run.event == 0)
        return;
    std::fprintf(stderr, "\nwindow soak: seed %u, event %d\nlast events:\n%s%s\n", run.seed, run.event,
                 lastEvents().c_str(), replayLine(run.seed, run.event).c_str());
}

} // namespace

class WindowSoak : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
#ifdef VSC_SANITIZER_RUNTIME
        __sanitizer_set_death_callback(reportDeath);
#endif
    }

    void randomEventsKeepTheWindowTrue_data() {
        QTest::addColumn<uint32_t>("seed");
        if (const char* one = std::getenv("VSC_SOAK_SEED")) {
            const auto seed = static_cast<uint32_t>(std::strtoul(one, nullptr, 10));
            QTest::addRow("seed %u", seed) << seed;
            return;
        }
        for (uint32_t seed = 1; seed <= uint32_t(fromEnvironment("VSC_SOAK_SEEDS", kDefaultSeeds)); ++seed)
            QTest::addRow("seed %u", seed) << seed;
    }

    void randomEventsKeepTheWindowTrue() {
        QFETCH(uint32_t, seed);
        const int count = fromEnvironment("VSC_SOAK_EVENTS", kDefaultEvents);
        const bool printAll = std::getenv("VSC_SOAK_LOG") != nullptr;
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        auto window = activeWindow();
        QVERIFY2(widgetsShowCore(*window), "the window does not start as the calculator");
        WindowEvents events(*window, seed, folder.path());
        run = RunState{seed, 0, {}};
        for (int n = 1; n <= count; ++n) {
            run.event = n;
            const std::string event = std::to_string(n) + ": " + events.next();
            if (printAll)
                std::fprintf(stderr, "%s\n", event.c_str());
            run.history.push_back(event);
            if (run.history.size() > kHistory)
                run.history.pop_front();
            const QString differs = windowDiffersFromCore(*window);
            if (!differs.isEmpty()) {
                const std::string message = "seed " + std::to_string(seed) + ", event " + std::to_string(n) +
                                            ": " + differs.toStdString() + "\nlast events:\n" + lastEvents() +
                                            replayLine(seed, n);
                QFAIL(message.c_str());
            }
        }
        run.event = 0;
        // The window and the dialogs are gone before the folder they used.
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
#ifdef VSC_LEAK_CHECK
        // While the plot's library is still loaded, so that the report names its functions.
        QVERIFY2(__lsan_do_recoverable_leak_check() == 0,
                 qPrintable(QStringLiteral("seed %1 left memory behind; %2")
                                .arg(seed)
                                .arg(QString::fromStdString(replayLine(seed, count)))));
#endif
    }
};

} // namespace vsc::test

int main(int argc, char** argv) {
    // Whatever Qt writes for itself (a file dialog's history) stays in a folder of the run's own.
    QTemporaryDir home;
    vsc::test::keepSettingsIn(home.path());
    QApplication app(argc, argv);
    vsc::test::WindowSoak soak;
    return QTest::qExec(&soak, argc, argv);
}

#include "window_soak_test.moc"
