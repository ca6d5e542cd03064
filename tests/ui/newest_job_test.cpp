// SPDX-License-Identifier: GPL-3.0-or-later
// The worker of the planner's and the progression's pages: of the jobs started, only the newest
// one's result is shown, on the page's thread; an older job under way learns that it is stale and
// stops; Cancel forgets every job; and the page going waits for the job under way to stop.
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include "ui/newest_job.h"

using vsc::ui::NewestJob;

namespace {

// A job that holds at a gate until the test opens it, then says whether it was still wanted.
struct Gate {
    std::atomic<bool> open{false};
    std::atomic<bool> reached{false};
    std::atomic<int> sawStale{0};
};

auto heldJob(Gate& gate, int value) {
    return [&gate, value](const NewestJob::Wanted& wanted) -> std::optional<int> {
        gate.reached = true;
        while (!gate.open && wanted())
            QThread::yieldCurrentThread();
        if (!wanted()) {
            ++gate.sawStale;
            return std::nullopt;
        }
        return value;
    };
}

auto quickJob(int value) {
    return [value](const NewestJob::Wanted&) -> std::optional<int> { return value; };
}

} // namespace

class NewestJobTest : public QObject {
    Q_OBJECT
private slots:
    void onlyTheNewestResultIsShownOnThePagesThread() {
        QObject page;
        NewestJob job(&page);
        Gate gate;
        std::vector<int> shown;
        bool onPageThread = true;
        const auto show = [&shown, &onPageThread, &page](int v) {
            onPageThread = onPageThread && QThread::currentThread() == page.thread();
            shown.push_back(v);
        };
        QVERIFY(!job.busy());
        job.start(heldJob(gate, 1), show);
        QVERIFY(QTest::qWaitFor([&] { return gate.reached.load(); }));
        job.start(quickJob(2), show);
        QVERIFY(job.busy());
        QVERIFY(QTest::qWaitFor([&] { return !job.busy(); }));
        QCOMPARE(shown, std::vector<int>{2});
        QVERIFY(onPageThread);
        QCOMPARE(gate.sawStale.load(), 1); // the older job stopped at its next look
        QCOMPARE(job.started(), uint64_t(2));
    }

    // An older job's result, whether still on its way or waiting in the page's queue, is never
    // shown once a newer job has started (no event is handled in between).
    void anOlderResultOnItsWayIsDroppedForANewerJob() {
        QObject page;
        NewestJob job(&page);
        std::vector<int> shown;
        const auto show = [&shown](int v) { shown.push_back(v); };
        std::atomic<bool> worked{false};
        job.start(
            [&worked](const NewestJob::Wanted&) -> std::optional<int> {
                worked = true;
                return 1;
            },
            show);
        while (!worked)
            QThread::yieldCurrentThread();
        Gate gate;
        job.start(heldJob(gate, 2), show);
        QCoreApplication::processEvents();
        QVERIFY(shown.empty());
        gate.open = true;
        QVERIFY(QTest::qWaitFor([&] { return !job.busy(); }));
        QCOMPARE(shown, std::vector<int>{2});
    }

    void forgettingDropsEveryJobStartedSoFar() {
        QObject page;
        NewestJob job(&page);
        Gate gate;
        std::vector<int> shown;
        job.start(heldJob(gate, 1), [&shown](int v) { shown.push_back(v); });
        QVERIFY(QTest::qWaitFor([&] { return gate.reached.load(); }));
        job.forget();
        QVERIFY(!job.busy());
        QVERIFY(QTest::qWaitFor([&] { return gate.sawStale.load() == 1; }));
        QCoreApplication::processEvents();
        QVERIFY(shown.empty());
        job.start(quickJob(3), [&shown](int v) { shown.push_back(v); });
        QVERIFY(QTest::qWaitFor([&] { return !job.busy(); }));
        QCOMPARE(shown, std::vector<int>{3});
    }

    void thePageGoingStopsTheJobUnderWayAndWaitsForIt() {
        Gate gate;
        bool shownAtAll = false;
        {
            QObject page;
            NewestJob job(&page);
            job.start(heldJob(gate, 1), [&shownAtAll](int) { shownAtAll = true; });
            QVERIFY(QTest::qWaitFor([&] { return gate.reached.load(); }));
        }
        QCOMPARE(gate.sawStale.load(), 1);
        QCoreApplication::processEvents();
        QVERIFY(!shownAtAll);
    }
};

QTEST_GUILESS_MAIN(NewestJobTest)
#include "newest_job_test.moc"
