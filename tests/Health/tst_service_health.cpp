/*
 * Checks the labels and equality of ServiceHealth, then how ServiceHealthCoordinator combines,
 * lists, updates, replaces and drops services, using fakes and a manual clock. Each coordinator
 * test builds its own clock, coordinator and fakes, so no state passes between tests. Registration
 * shows in snapshots() at once, but a later setHealth() reaches the coordinator only when the
 * event loop turns. Tests therefore spin the loop before they look at the result of a change.
 */
#include "Health/ServiceHealthCoordinator.h"
#include "support/ManualClock.h"
#include "support/FakeManagedService.h"

#include <QCoro/QCoroTask>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

// The overallHealth table has a column of this list type, and QTest stores column values through
// the metatype system.
Q_DECLARE_METATYPE(QList<ServiceHealth>)

class TestServiceHealth : public QObject
{
    Q_OBJECT

private:
    // Keeps the order of the snapshots, so comparing the result checks sorting and count as well
    // as membership.
    static QStringList ids(const QList<ServiceHealthSnapshot> &snapshots)
    {
        QStringList result;
        for (const auto &snapshot : snapshots)
            result.append(snapshot.serviceID);
        return result;
    }

    // Blocks in a nested event loop until the coroutine finishes, so pending health deliveries may
    // also run during this call.
    static bool restartAndWait(ServiceHealthCoordinator &coordinator, const QString &id)
    {
        return QCoro::waitFor(coordinator.restartService(id));
    }

private Q_SLOTS:
    void labels_data()
    {
        // Column names and types must match the QFETCH lines in labels(), which look them up by
        // name at run time.
        QTest::addColumn<ServiceHealth>("health");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("telemetry");
        QTest::addColumn<bool>("actionable");

        QTest::newRow("degraded") << ServiceHealth::degraded(u"slow"_s) << u"Degraded: slow"_s << u"degraded"_s << false;
        QTest::newRow("failed") << ServiceHealth::failed(u"boom"_s) << u"Failed: boom"_s << u"failed"_s << true;
        // 2.7 must print as 2s: the delay is truncated, where rounding would give 3s.
        QTest::newRow("failed with delay drops the fraction")
            << ServiceHealth::failed(u"boom"_s, 2.7) << u"Failed (retry in 2s): boom"_s << u"failed"_s << true;
        // Non-finite delays give the same label as no delay at all. Converting infinity or NaN to
        // an integer is undefined in C++, so the label code has to rule them out first.
        QTest::newRow("failed with an infinite delay")
            << ServiceHealth::failed(u"boom"_s, std::numeric_limits<double>::infinity()) << u"Failed: boom"_s << u"failed"_s << true;
        QTest::newRow("failed with a NaN delay")
            << ServiceHealth::failed(u"boom"_s, std::nan("")) << u"Failed: boom"_s << u"failed"_s << true;
        QTest::newRow("fatal") << ServiceHealth::fatal(u"gone"_s) << u"Fatal: gone"_s << u"fatal"_s << false;
        QTest::newRow("not started") << ServiceHealth::notStarted() << u"Not started"_s << u"not_started"_s << false;
        QTest::newRow("running") << ServiceHealth::running() << u"Running"_s << u"running"_s << false;
    }

    void labels()
    {
        QFETCH(ServiceHealth, health);
        QFETCH(QString, display);
        QFETCH(QString, telemetry);
        QFETCH(bool, actionable);
        QCOMPARE(health.displayLabel(), display);
        QCOMPARE(health.telemetryLabel(), telemetry);
        QCOMPARE(health.isUserActionable(), actionable);
    }

    void equality()
    {
        QCOMPARE(ServiceHealth::failed(u"e"_s, 1.0), ServiceHealth::failed(u"e"_s, 1.0));
        // The retry delay takes part in equality: the same error with and without a delay counts
        // as two different states.
        QVERIFY(ServiceHealth::failed(u"e"_s, 1.0) != ServiceHealth::failed(u"e"_s));
        // Equal text is not enough either; the kind of state must match too.
        QVERIFY(ServiceHealth::failed(u"e"_s) != ServiceHealth::fatal(u"e"_s));
        QVERIFY(ServiceHealth::degraded(u"a"_s) != ServiceHealth::degraded(u"b"_s));
    }

    // Pins the precedence fatal over failed, failed over degraded, and not started over running.
    // In those rows the winner stands second, so simply taking the first entry would fail.
    void overallHealth_data()
    {
        QTest::addColumn<QList<ServiceHealth>>("healths");
        QTest::addColumn<ServiceHealth>("expected");

        QTest::newRow("nothing registered") << QList<ServiceHealth>{} << ServiceHealth::running();
        // The fatal result carries a fixed summary, so "own" must not appear, whereas a failed or
        // degraded winner is passed on unchanged.
        QTest::newRow("fatal wins over failed, own error dropped")
            << QList<ServiceHealth>{ServiceHealth::failed(u"f"_s), ServiceHealth::fatal(u"own"_s)}
            << ServiceHealth::fatal(u"One or more services in fatal state"_s);
        QTest::newRow("failed wins over degraded, delay kept")
            << QList<ServiceHealth>{ServiceHealth::degraded(u"d"_s), ServiceHealth::failed(u"f"_s, 3.0)}
            << ServiceHealth::failed(u"f"_s, 3.0);
        QTest::newRow("first degraded in list order")
            << QList<ServiceHealth>{ServiceHealth::degraded(u"first"_s), ServiceHealth::degraded(u"second"_s)}
            << ServiceHealth::degraded(u"first"_s);
        QTest::newRow("running and not started")
            << QList<ServiceHealth>{ServiceHealth::running(), ServiceHealth::notStarted()} << ServiceHealth::notStarted();
        QTest::newRow("all running") << QList<ServiceHealth>{ServiceHealth::running(), ServiceHealth::running()}
                                     << ServiceHealth::running();
    }

    void overallHealth()
    {
        QFETCH(QList<ServiceHealth>, healths);
        QFETCH(ServiceHealth, expected);
        ManualClock clock;
        ServiceHealthCoordinator coordinator(clock);
        // Held by pointer so that each fake keeps its address when the vector grows, since the
        // coordinator is handed references. Being declared after the coordinator, the fakes are
        // destroyed before it.
        std::vector<std::unique_ptr<FakeManagedService>> services;
        for (qsizetype i = 0; i < healths.size(); ++i) {
            // The index makes the identifiers unique, as a repeated one would replace the earlier
            // service. For these short lists identifier order equals list order; from eleven
            // entries on, service_10 would sort before service_2.
            services.push_back(std::make_unique<FakeManagedService>(u"service_%1"_s.arg(i), healths[i]));
            coordinator.registerService(*services.back());
        }
        // No event loop turn comes first, so the result must follow from the health read at
        // registration.
        QCOMPARE(coordinator.overallHealth(), expected);
    }

    void snapshotsAreListedAtOnceAndSortedByIdentifier()
    {
        ManualClock clock;
        ServiceHealthCoordinator coordinator(clock);
        FakeManagedService wake(u"wake_word_detector"_s), sound(u"sound_classifier"_s), network(u"network_reachability"_s),
            ambient(u"ambient_listener"_s), permissions(u"permission_watcher"_s, ServiceHealth::degraded(u"x"_s), u"Permission watcher"_s);

        coordinator.registerService(wake);
        QCOMPARE(ids(coordinator.snapshots()), QStringList{u"wake_word_detector"_s});
        // Registered out of alphabetical order on purpose, so the sorted list below cannot come
        // from insertion order.
        for (FakeManagedService *service : {&sound, &network, &permissions, &ambient})
            coordinator.registerService(*service);

        QCOMPARE(ids(coordinator.snapshots()), (QStringList{u"ambient_listener"_s, u"network_reachability"_s, u"permission_watcher"_s,
                                                            u"sound_classifier"_s, u"wake_word_detector"_s}));
        // Index 2 is permission_watcher after sorting, although it was registered fourth.
        const ServiceHealthSnapshot watcher = coordinator.snapshots().at(2);
        QCOMPARE(watcher.displayName, u"Permission watcher"_s);
        QCOMPARE(watcher.health, ServiceHealth::degraded(u"x"_s));
        // An exact match is possible because the manual clock is not advanced in this test.
        QCOMPARE(watcher.observedAt, clock.now());
    }

    void healthChangesArriveLaterAndRepeatsAreDropped()
    {
        ManualClock clock;
        ServiceHealthCoordinator coordinator(clock);
        FakeManagedService service(u"ambient_listener"_s, ServiceHealth::notStarted());
        coordinator.registerService(service);
        QSignalSpy published(&coordinator, &ServiceHealthCoordinator::snapshotsChanged);

        // The stream's first value (the health at subscription) arrives on a later turn.
        QTRY_COMPARE(published.count(), 1);

        service.setHealth(ServiceHealth::running());
        QCOMPARE(coordinator.snapshots().constFirst().health, ServiceHealth::notStarted()); // not yet delivered
        // Repeats the same health before the first change is delivered; the two calls together may
        // publish only once.
        service.setHealth(ServiceHealth::running());
        QTRY_COMPARE(coordinator.snapshots().constFirst().health, ServiceHealth::running());
        // Gives a late duplicate the chance to arrive before counting: one initial value plus one
        // change makes 2.
        QCoreApplication::processEvents();
        QCOMPARE(published.count(), 2);
    }

    void registeringTheSameIdentifierReplacesTheFirstService()
    {
        ManualClock clock;
        ServiceHealthCoordinator coordinator(clock);
        FakeManagedService first(u"ambient_listener"_s, ServiceHealth::running(), u"first"_s);
        FakeManagedService second(u"ambient_listener"_s, ServiceHealth::degraded(u"w"_s), u"second"_s);
        coordinator.registerService(first);
        coordinator.registerService(second);
        // Drains the initial stream values, so that the spy created below counts only what
        // first.setHealth() causes.
        QCoreApplication::processEvents();

        QCOMPARE(coordinator.snapshots().size(), 1);
        QCOMPARE(coordinator.snapshots().constFirst().displayName, u"second"_s);

        QSignalSpy published(&coordinator, &ServiceHealthCoordinator::snapshotsChanged);
        // The replaced service is still alive and still changes, but the coordinator must no
        // longer listen to it.
        first.setHealth(ServiceHealth::fatal(u"ignored"_s));
        QCoreApplication::processEvents();
        QCOMPARE(published.count(), 0);

        QVERIFY(restartAndWait(coordinator, u"ambient_listener"_s));
        QCOMPARE(first.restarts, 0);
        QCOMPARE(second.restarts, 1);
    }

    void releasedAndUnknownServicesCannotBeRestarted()
    {
        ManualClock clock;
        ServiceHealthCoordinator coordinator(clock);
        FakeManagedService kept(u"sound_classifier"_s);
        // Heap-allocated so it can be destroyed in mid-test while the coordinator still has it
        // registered.
        auto released = std::make_unique<FakeManagedService>(u"ambient_listener"_s);
        coordinator.registerService(*released);
        coordinator.registerService(kept);
        released.reset();

        kept.setHealth(ServiceHealth::degraded(u"now"_s));
        // ambient_listener sorts before sound_classifier, so constFirst() can match only once the
        // released service has left the list.
        QTRY_COMPARE(coordinator.snapshots().constFirst().health, ServiceHealth::degraded(u"now"_s));
        QCOMPARE(ids(coordinator.snapshots()), QStringList{u"sound_classifier"_s});

        QVERIFY(!restartAndWait(coordinator, u"ambient_listener"_s));
        QVERIFY(!restartAndWait(coordinator, u"never_registered"_s));
        // A successful restart shows that the two refusals above depend on the identifier and are
        // not a general failure.
        QVERIFY(restartAndWait(coordinator, u"sound_classifier"_s));
        QCOMPARE(kept.restarts, 1);
    }
};

// Supplies a main() with a QCoreApplication, whose event loop the waits above need. The moc
// include must follow because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestServiceHealth)
#include "tst_service_health.moc"
