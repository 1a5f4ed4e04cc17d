/*
 * Checks how the state of a wake-word detector turns into a service health, how a restart asked
 * for through that health stops and starts the detector, and how a registry derives a mode's
 * readiness from it. Each case builds its own detector world, starts it, and reads the outcome
 * from the detector's state, the published health values or the logged events. A restart finishes
 * through the event loop, so the cases wait on its future and turn the loop before they look
 * further or end.
 */
#include "Voice/Listening/WakeWord/WakeWordDetectorHealth.h"

#include "Health/ServiceHealthCoordinator.h"
#include "support/FakeManagedService.h"
#include "support/ScriptedPermissions.h"
#include "support/WakeWordDetectorWorld.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
using Kind = WakeWordDetectorService::State::Kind;

// The spy keeps each emission as a list of variants in the order sent, so the result shows the
// sequence of changes and not just the last value.
QList<ServiceHealth> published(const QSignalSpy &spy)
{
    QList<ServiceHealth> values;
    for (const QList<QVariant> &arguments : spy)
        values.append(arguments.constFirst().value<ServiceHealth>());
    return values;
}

// Lets the queued resume and release of a restart run.
void nextTurns()
{
    // More than one pass, because a handler run in one pass may queue further work for the next.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}
}

// The wake-word detector as the service-health registry and the dictation readiness see it.
class TestWakeWordServiceHealth : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void healthFollowsTheDetectorOncePerChange()
    {
        WakeWordDetectorWorld world;
        auto *health = new WakeWordDetectorHealth(*world.detector);
        QCOMPARE(health->serviceID(), u"wake_word_detector"_s);
        QCOMPARE(health->displayName(), u"Wake-word recogniser"_s);
        // Off on purpose is not a failure.
        QCOMPARE(health->currentHealth(), ServiceHealth::notStarted());

        // Attached after the first health check and before the start, so the list compared below
        // holds just what the start published. The whole list is compared, so a repeated value
        // would fail as well as a missing one.
        QSignalSpy spy(health, &ManagedService::currentHealthChanged);
        world.startAndSettle();
        QCOMPARE(world.detector->state().kind, Kind::listening);
        QCOMPARE(published(spy),
                 (QList<ServiceHealth>{ServiceHealth::degraded(u"wake_word_producer_warming"_s), ServiceHealth::running()}));

        world.detector->stop();
        QCOMPARE(health->currentHealth(), ServiceHealth::notStarted());
        // Denied before the second start, because the start is where the refusal shows: the health
        // turns to failed and carries the reason as text.
        world.permissions.microphone = PermissionStatus::Denied;
        world.startAndSettle();
        QCOMPARE(health->currentHealth(), ServiceHealth::failed(u"Microphone permission denied."_s));
    }

    void aRestartRunsOnceAtATime()
    {
        WakeWordDetectorWorld world;
        auto *health = new WakeWordDetectorHealth(*world.detector);
        world.startAndSettle();
        // Counted from the logged events, since the detector's state alone cannot tell one restart
        // from two that ended in the same place.
        const auto stops = [&world] { return world.events(u"wake_word_detector_stop_begin"_s).size(); };
        const auto starts = [&world] { return world.events(u"wake_word_detector_start_requested"_s).size(); };
        QCOMPARE(starts(), 1);

        // The stop happens inside the call: the count is 1 and the state idle before the event
        // loop has turned. The start follows later.
        auto first = health->restart();
        QCOMPARE(stops(), 1);
        QCOMPARE(world.detector->state().kind, Kind::idle);
        // Asked again between the stop and the start: the first restart stands for it.
        auto second = health->restart();
        // The joining caller gets a future that is ready at once, so it must not be read as a sign
        // that the detector is listening again.
        QVERIFY(second.isReady());
        QCOMPARE(stops(), 1);

        // Asked again the moment the first has returned, before its release: still the first.
        qsizetype stopsRightAfter = -1;
        // The continuation runs as the first restart completes. It uses up the first future, so
        // the wait below is on the one it returns. A count still at -1 would mean that the
        // continuation never ran.
        auto returned = std::move(first).then([&] {
            auto atReturn = health->restart();
            stopsRightAfter = stops();
        });
        QVERIFY(QTest::qWaitFor([&returned] { return returned.isReady(); }, 5000));
        QCOMPARE(stopsRightAfter, 1);
        // One start from the setup and one from the restart; the two joined requests added none.
        QCOMPARE(starts(), 2);
        world.clock.advance(0);
        QCOMPARE(world.detector->state().kind, Kind::listening);
        QCOMPARE(health->currentHealth(), ServiceHealth::running());

        // The restart is released by queued work after its future is ready. Until that has run, a
        // new request joins the old restart; afterwards the third one stops the detector again,
        // giving 2 stops and 3 starts.
        nextTurns();
        QVERIFY(!health->isRestartInFlight());
        auto third = health->restart();
        QCOMPARE(stops(), 2);
        QVERIFY(QTest::qWaitFor([&third] { return third.isReady(); }, 5000));
        QCOMPARE(starts(), 3);
        nextTurns();
    }

    void aRestartRevivesAFailedDetectorOnceTheCauseIsGone()
    {
        WakeWordDetectorWorld world;
        auto *health = new WakeWordDetectorHealth(*world.detector);
        world.permissions.microphone = PermissionStatus::Denied;
        world.startAndSettle();
        QCOMPARE(health->currentHealth().kind(), ServiceHealth::Kind::Failed);

        world.permissions.microphone = PermissionStatus::Granted;
        // The detector failed at its start and is not started again by hand here, so the restart
        // has to lead out of the failed state as well as out of a running one.
        auto restart = health->restart();
        QVERIFY(QTest::qWaitFor([&restart] { return restart.isReady(); }, 5000));
        world.clock.advance(0);
        QCOMPARE(world.detector->state().kind, Kind::listening);
        QCOMPARE(health->currentHealth(), ServiceHealth::running());
        nextTurns();
    }

    // Wake-word readiness needs the detector running: an idle one reads as still starting there,
    // and the other modes do not ask for it.
    void wakeWordReadinessWaitsForAListeningDetector()
    {
        ManualClock clock;
        ServiceHealthCoordinator registry(clock);
        FakeManagedService watcher(u"permission_watcher"_s), ambient(u"ambient_listener"_s),
            classifier(u"sound_classifier"_s);
        // The casts give the braced list a single element type, which the loop needs to deduce it.
        for (ManagedService *service : {static_cast<ManagedService *>(&watcher), static_cast<ManagedService *>(&ambient),
                                        static_cast<ManagedService *>(&classifier)})
            registry.registerService(*service);
        WakeWordDetectorWorld world;
        registry.registerService(*new WakeWordDetectorHealth(*world.detector));
        const ScriptedPermissions permissions;
        // Asks the registry afresh on each call, so the retrying comparisons below see a change as
        // soon as it has arrived.
        const auto readiness = [&](AlwaysListenMode mode) { return registry.readinessForMode(mode, permissions); };

        QCOMPARE(readiness(AlwaysListenMode::WakeWord), DictationReadiness::warming(WarmingReason::BootInitialization));
        QCOMPARE(readiness(AlwaysListenMode::AlwaysOn), DictationReadiness::ready());
        QCOMPARE(readiness(AlwaysListenMode::Keyboard), DictationReadiness::ready());

        world.startAndSettle();
        QTRY_COMPARE(readiness(AlwaysListenMode::WakeWord), DictationReadiness::ready());
        // A deliberate stop takes readiness back to warming, the same answer as before the first
        // start, and not to a failure.
        world.detector->stop();
        QTRY_COMPARE(readiness(AlwaysListenMode::WakeWord), DictationReadiness::warming(WarmingReason::BootInitialization));
    }
};

QTEST_GUILESS_MAIN(TestWakeWordServiceHealth)
#include "tst_wake_word_service_health.moc"
