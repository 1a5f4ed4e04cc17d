// The leases on the ambient microphone over a scripted listener on the manual clock: the listening
// rule (sign-in, leases, exclusive suspensions, the routing's hold on background capture), the
// delayed stop after a keyboard release and what voids it, the route reconciles and the event of
// each decision.
#include "Voice/Listening/Ambient/LiveAmbientMicLeaseController.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "support/AudioWorld.h"
#include "support/ScriptedAmbientListener.h"
#include "support/ScriptedListeningModes.h"
#include "support/ScriptedSecondaryStream.h"

#include <QCoreApplication>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// The controller writes these leases into events and labels by their raw names:
// foreground_keyboard, background_always_on and background_wake_word.
constexpr auto keyboard = AmbientLease::foregroundKeyboard;
constexpr auto alwaysOn = AmbientLease::backgroundAlwaysOn;
constexpr auto wakeWord = AmbientLease::backgroundWakeWord;

// The whole controller setup on the manual clock. The clock, the log and the device service's
// other inputs come from the AudioWorld base, so they exist before any member here is built.
struct LeaseRig : AudioWorld {
    // The sign-in callback reads the authorized field at each call, so a test can change it after
    // construction. The global mode is fixed to wake word, which is why events carry global_mode
    // "wake_word".
    LeaseRig()
        : leases({ambient, devices, [this] { return authorized; },
                  [this]() -> DualStreamSecondaryService & { return secondary; },
                  [] { return AlwaysListenMode::WakeWord; }},
                 clock, log)
    {
        // Connects the controller to the scripted hold, so that modes.setSuspended() leads to a
        // reconcile without the test asking for one.
        leases.followBackgroundSafety(modes);
    }

    // The listener opened by a held lease, with the record of how it got there cleared.
    void openWith(AmbientLease lease)
    {
        // The scripted listener opens within this call, so its state can be checked at once with
        // no pumping or clock advance. A failed QCOMPARE leaves only this helper, and the calling
        // test carries on.
        leases.acquire(lease, u"test"_s, u"app.example"_s);
        QCOMPARE(ambient.state().kind(), AmbientListenerState::Kind::listening);
        ambient.listenerCalls.clear();
        log.clear();
    }
    // The device service writes to the same log, so only entries whose step is ambient_mic_lease
    // are taken, in the order they were logged.
    [[nodiscard]] QList<RecordingEventLog::Entry> leaseEvents() const
    {
        QList<RecordingEventLog::Entry> found;
        for (const auto &entry : log.entries()) {
            if (entry.payload.value(u"step"_s) == u"ambient_mic_lease"_s)
                found.append(entry);
        }
        return found;
    }
    // The action of each lease event in order. Comparing the whole list also catches an extra or a
    // missing decision.
    [[nodiscard]] QStringList actions() const
    {
        QStringList names;
        for (const auto &entry : leaseEvents())
            names.append(entry.payload.value(u"action"_s).toString());
        return names;
    }
    // Delivers events posted to this thread. The device service's signals reach the controller
    // through the event loop, so a test that emits one must pump before it looks for the effect.
    static void pump() { QCoreApplication::processEvents(); }

    AudioInputDeviceService devices{queries, settings, clock, log, faults};
    ScriptedAmbientListener ambient;
    ScriptedSecondaryStream secondary;
    ScriptedListeningModes modes;
    bool authorized = true;
    // Declared last because its constructor is handed the members above. It is therefore built
    // after them and destroyed before them.
    LiveAmbientMicLeaseController leases;
};
}

// Each test builds its own LeaseRig, so leases, clock time and log entries do not carry over
// between tests or data rows.
class AmbientMicLeasesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Any one lease opens the listener; without a session, while an exclusive recorder holds the
    // microphone or while the routing holds background capture off, the same acquisition closes it.
    void theListeningRuleDecidesEveryAcquisition_data()
    {
        // Each closed row turns on exactly one obstacle, which shows that one alone is enough to
        // overrule a held lease.
        QTest::addColumn<bool>("authorized");
        QTest::addColumn<bool>("exclusivelySuspended");
        QTest::addColumn<bool>("backgroundHeldOff");
        QTest::addColumn<bool>("shouldListen");
        QTest::newRow("signed in") << true << false << false << true;
        QTest::newRow("signed out") << false << false << false << false;
        QTest::newRow("exclusive recorder") << true << true << false << false;
        QTest::newRow("bluetooth route held off") << true << false << true << false;
    }
    void theListeningRuleDecidesEveryAcquisition()
    {
        QFETCH(bool, authorized);
        QFETCH(bool, exclusivelySuspended);
        QFETCH(bool, backgroundHeldOff);
        QFETCH(bool, shouldListen);
        LeaseRig rig;
        rig.ambient.setState(AmbientListenerState::listening());
        rig.authorized = authorized;
        // Setting the field directly changes the hold without going through setSuspended(), so the
        // acquisition below is what meets it first.
        rig.modes.suspended = backgroundHeldOff;
        if (exclusivelySuspended)
            rig.leases.suspendUnderlyingAmbientForExclusiveRecorder(u"recorder"_s, QString());
        // The suspension above has stopped the listener, so it is put back to listening. Every row
        // then starts from an open listener, and a closed outcome shows up as a stop call rather
        // than as no call.
        rig.ambient.setState(AmbientListenerState::listening());
        rig.ambient.listenerCalls.clear();
        rig.log.clear();

        rig.leases.acquire(wakeWord, u"wake word routed"_s, u"app.example"_s);
        QCOMPARE(rig.leases.expectsAmbientAudio(), shouldListen);
        // An open listener that may stay open is rebound, not started. The call's text ends with
        // the action that led to it, here "acquire".
        QCOMPARE(rig.ambient.listenerCalls,
                 shouldListen ? QStringList{u"hal_rebind:lease_reconcile_acquire"_s} : QStringList{u"stop"_s});
        const auto events = rig.leaseEvents();
        // One acquisition logs exactly one event, even when the listener has to be stopped.
        QCOMPARE(events.size(), 1);
        const auto &event = events.first();
        QCOMPARE(event.kind, EventKind::perfStep);
        QCOMPARE(event.host, u"app.example"_s);
        QCOMPARE(event.message, u"Ambient mic lease acquire: background_wake_word"_s);
        QCOMPARE(event.payload.value(u"should_listen"_s).toBool(), shouldListen);
        QCOMPARE(event.payload.value(u"lease"_s).toString(), u"background_wake_word"_s);
        // The state is recorded after the listener has acted. In the closed rows it was listening
        // before the acquisition, yet the event says idle.
        QCOMPARE(event.payload.value(u"ambient_state"_s).toString(),
                 shouldListen ? u"listening"_s : u"idle"_s);
        QCOMPARE(event.payload.value(u"exclusive_suspension_count"_s).toInt(), exclusivelySuspended ? 1 : 0);
        QCOMPARE(event.payload.value(u"global_mode"_s).toString(), u"wake_word"_s);
        QCOMPARE(event.payload.value(u"reason"_s).toString(), u"wake word routed"_s);
        // No start attempt is in flight here, so the event leaves the start fields out instead of
        // sending them empty.
        QVERIFY(!event.payload.contains(u"ambient_start_id"_s));
    }

    // What the listener is asked for, by its state, when listening is due and when it is not.
    void aReconcileMatchesTheListenerToTheRule_data()
    {
        // An error state that is not due is still stopped, while plain idle is left alone. The
        // "starting" row has an idle state with an attempt under way, and that attempt has to be
        // stopped too. A wrong source needs a stop and a fresh start, because a rebind is used
        // only when the source already matches.
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("startInFlight");
        QTest::addColumn<bool>("sourceMatches");
        QTest::addColumn<bool>("due");
        QTest::addColumn<QStringList>("calls");
        const QStringList none;
        QTest::newRow("idle, due") << u"idle"_s << false << true << true << QStringList{u"start"_s};
        QTest::newRow("error, due") << u"error"_s << false << true << true << QStringList{u"start"_s};
        QTest::newRow("listening on the right source") << u"listening"_s << false << true << true
                                                       << QStringList{u"hal_rebind:lease_reconcile_reconcile"_s};
        QTest::newRow("listening on the wrong source") << u"listening"_s << false << false << true
                                                       << QStringList{u"stop"_s, u"start"_s};
        QTest::newRow("listening, not due") << u"listening"_s << false << true << false << QStringList{u"stop"_s};
        QTest::newRow("error, not due") << u"error"_s << false << true << false << QStringList{u"stop"_s};
        QTest::newRow("idle, not due") << u"idle"_s << false << true << false << none;
        QTest::newRow("starting, not due") << u"idle"_s << true << true << false << QStringList{u"stop"_s};
    }
    void aReconcileMatchesTheListenerToTheRule()
    {
        QFETCH(QString, state);
        QFETCH(bool, startInFlight);
        QFETCH(bool, sourceMatches);
        QFETCH(bool, due);
        QFETCH(QStringList, calls);
        LeaseRig rig;
        // Holding a lease is what makes listening due; with none held the rule fails. Acquiring
        // also opens the listener, so the row's state must be set afterwards.
        if (due)
            rig.leases.acquire(alwaysOn, u"always on"_s, QString());
        rig.ambient.setState(state == u"idle"_s        ? AmbientListenerState::idle()
                                 : state == u"error"_s ? AmbientListenerState::error(u"Busy"_s)
                                                       : AmbientListenerState::listening());
        rig.ambient.startTaskInFlight = startInFlight;
        rig.ambient.startSnapshot = {startInFlight, u"1a2b3c4d"_s, u"engine_start"_s, 420};
        rig.ambient.sourceMatchesPolicy = sourceMatches;
        rig.ambient.listenerCalls.clear();
        rig.log.clear();

        rig.leases.reconcile(u"asked"_s, QString());
        QCOMPARE(rig.ambient.listenerCalls, calls);
        // The event describes the situation after the reconcile. In the "starting" row the stop
        // has already ended the attempt, so the flag is false and the start id is gone.
        const auto event = rig.leaseEvents().last();
        // A reconcile concerns no single lease, so the message says "all" and the payload has no
        // lease key.
        QCOMPARE(event.message, u"Ambient mic lease reconcile: all"_s);
        QVERIFY(!event.payload.contains(u"lease"_s));
        QCOMPARE(event.payload.value(u"ambient_start_in_flight"_s).toBool(), false);
        if (startInFlight)
            QVERIFY(!event.payload.contains(u"ambient_start_id"_s));
    }

    // While a start attempt is in flight the event names it.
    void anEventNamesTheStartInFlight()
    {
        // Listening is due here, so the attempt is left running and its details are still there
        // when the event is written. The age of 420 comes straight from the snapshot.
        LeaseRig rig;
        rig.ambient.startTaskInFlight = true;
        rig.ambient.startSnapshot = {true, u"1a2b3c4d"_s, u"engine_start"_s, 420};
        rig.leases.acquire(keyboard, u"hotkey"_s, QString());
        const auto payload = rig.leaseEvents().last().payload;
        QCOMPARE(payload.value(u"ambient_start_in_flight"_s).toBool(), true);
        QCOMPARE(payload.value(u"ambient_start_id"_s).toString(), u"1a2b3c4d"_s);
        QCOMPARE(payload.value(u"ambient_start_stage"_s).toString(), u"engine_start"_s);
        QCOMPARE(payload.value(u"ambient_start_age_ms"_s).toLongLong(), qint64(420));
    }

    // A released keyboard lease closes the open listener 0.85 s later, unless something happens
    // in between: a new lease keeps it open, any transition voids the stop and decides alone, and
    // a second release of the same lease leaves the stop pending.
    void aKeyboardReleaseClosesTheListenerLater_data()
    {
        // In the reconcile row no lease remains, so the reconcile itself stops the listener. The
        // single stop in its list shows that the voided one did not fire as well.
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("nothing") << QString() << QStringList{u"release_deferred"_s} << QStringList{u"stop"_s};
        QTest::newRow("a new lease") << u"acquire"_s << QStringList{u"acquire"_s}
                                     << QStringList{u"hal_rebind:lease_reconcile_acquire"_s};
        QTest::newRow("a reconcile") << u"reconcile"_s << QStringList{u"reconcile"_s} << QStringList{u"stop"_s};
        QTest::newRow("a second release") << u"release"_s
                                          << QStringList{u"release_noop_deferred_stop"_s, u"release_deferred"_s}
                                          << QStringList{u"stop"_s};
    }
    void aKeyboardReleaseClosesTheListenerLater()
    {
        QFETCH(QString, meanwhile);
        QFETCH(QStringList, actions);
        QFETCH(QStringList, calls);
        LeaseRig rig;
        rig.openWith(keyboard);
        rig.leases.release(keyboard, u"dictation ended"_s, u"app.example"_s);
        // The release logs nothing when it is made. Its event is written only when the delayed
        // stop runs, so until then the pending flag is the only sign of it.
        QVERIFY(rig.actions().isEmpty());
        QVERIFY(rig.ambient.listenerCalls.isEmpty());
        QVERIFY(rig.leases.hasPendingKeyboardReleaseStop());

        rig.clock.advance(400);
        if (meanwhile == u"acquire"_s)
            rig.leases.acquire(alwaysOn, u"always on routed"_s, QString());
        else if (meanwhile == u"reconcile"_s)
            rig.leases.reconcile(u"asked"_s, QString());
        else if (meanwhile == u"release"_s)
            rig.leases.release(keyboard, u"dictation ended again"_s, QString());
        // A full delay counted from here ends 400 ms after the original stop fell due, so a stop
        // that was not voided has certainly run.
        rig.clock.advance(LiveAmbientMicLeaseController::keyboardReleaseDelayMs);

        QCOMPARE(rig.actions(), actions);
        QCOMPARE(rig.ambient.listenerCalls, calls);
        QVERIFY(!rig.leases.hasPendingKeyboardReleaseStop());
        const auto last = rig.leaseEvents().last();
        if (last.payload.value(u"action"_s) == u"release_deferred"_s) {
            QCOMPARE(last.payload.value(u"lease"_s).toString(), u"foreground_keyboard"_s);
            // The deferred event keeps the reason and host of the first release. In the
            // second-release row neither "dictation ended again" nor its empty host replaces them.
            QCOMPARE(last.payload.value(u"reason"_s).toString(),
                     u"dictation ended; deferred past keyboard release animation"_s);
            QCOMPARE(last.host, u"app.example"_s);
        }
    }

    // With a background lease still held, a keyboard release says nothing and keeps the microphone
    // open; a keyboard release while the listener is closed reconciles at once.
    void aKeyboardReleaseBesideABackgroundLeaseKeepsItOpen()
    {
        LeaseRig rig;
        rig.openWith(alwaysOn);
        rig.leases.acquire(keyboard, u"hotkey"_s, QString());
        rig.log.clear();
        rig.ambient.listenerCalls.clear();
        rig.leases.release(keyboard, u"dictation ended"_s, QString());
        // Well beyond the release delay, so a stop scheduled by mistake would show up in the
        // checks below.
        rig.clock.advance(2000);
        QVERIFY(rig.actions().isEmpty());
        QVERIFY(rig.ambient.listenerCalls.isEmpty());
        // The keyboard lease is really gone although no event reported its release.
        QCOMPARE(rig.leases.leaseLabels(), QStringList{u"background_always_on"_s});

        // The listener is in error when the lease goes, so there is nothing to keep open for a
        // while. The release event and the stop come without any clock advance.
        LeaseRig closed;
        closed.leases.acquire(keyboard, u"hotkey"_s, QString());
        closed.ambient.setState(AmbientListenerState::error(u"Busy"_s));
        closed.leases.release(keyboard, u"dictation ended"_s, QString());
        QCOMPARE(closed.actions().last(), u"release"_s);
        QCOMPARE(closed.ambient.listenerCalls.last(), u"stop"_s);
    }

    // Suspensions nest: the listener reopens only after the last resume, a surplus resume stays at
    // none, and route changes meanwhile keep it closed. The secondary stream stops with the reason.
    void exclusiveSuspensionsNest()
    {
        LeaseRig rig;
        rig.openWith(wakeWord);
        rig.secondary.running = true;
        rig.leases.suspendUnderlyingAmbientForExclusiveRecorder(u"recording"_s, QString());
        rig.leases.suspendUnderlyingAmbientForExclusiveRecorder(u"recording again"_s, QString());
        // Two suspensions leave one reason in the list: the second asks the secondary stream for
        // no further stop. The caller's reason comes first, with a fixed ending added.
        QCOMPARE(rig.secondary.stopReasons, QStringList{u"recording; exclusive recorder suspending shared mic"_s});
        QCOMPARE(rig.leases.exclusiveSuspensionCount(), 2);
        // The first suspension's event still says should_listen is true, although the listener is
        // being stopped. An acquisition made during a suspension reports false instead.
        QCOMPARE(rig.leaseEvents().first().payload.value(u"should_listen"_s).toBool(), true);

        Q_EMIT rig.devices.didChange(std::nullopt);
        rig.pump();
        QCOMPARE(rig.actions().last(), u"audio_route_changed"_s);
        QCOMPARE(rig.ambient.state().kind(), AmbientListenerState::Kind::idle);

        // The count goes from 2 to 1, so the listener stays closed. The next resume brings it to 0
        // and reopens it.
        rig.leases.resumeUnderlyingAmbientAfterExclusiveRecorder(u"done"_s, QString());
        QCOMPARE(rig.ambient.state().kind(), AmbientListenerState::Kind::idle);
        rig.leases.resumeUnderlyingAmbientAfterExclusiveRecorder(u"done"_s, QString());
        QCOMPARE(rig.ambient.state().kind(), AmbientListenerState::Kind::listening);
        // The surplus resume leaves the count at 0 rather than below it, so a later suspension
        // still counts in full. It does reconcile, which gives the rebind at the end of the call
        // list.
        rig.leases.resumeUnderlyingAmbientAfterExclusiveRecorder(u"done"_s, QString());
        QCOMPARE(rig.leases.exclusiveSuspensionCount(), 0);
        QCOMPARE(rig.actions(), (QStringList{u"suspend_underlying"_s, u"suspend_underlying"_s, u"audio_route_changed"_s,
                                             u"resume_underlying"_s, u"resume_underlying"_s, u"resume_underlying"_s}));
        // The route change and the first resume add no call, because an idle listener that is not
        // due is left alone.
        QCOMPARE(rig.ambient.listenerCalls,
                 (QStringList{u"stop"_s, u"stop"_s, u"start"_s, u"hal_rebind:lease_reconcile_resume_underlying"_s}));
    }

    // The device service's changes reconcile; a burst of output changes within 250 ms reconciles
    // once, and a listener on the wrong source for the route comes back on the right one.
    void routeChangesReconcile()
    {
        LeaseRig rig;
        rig.openWith(alwaysOn);
        // Changes arrive at 0, 100 and 200 ms, and the loop ends at 300 ms. Nothing has been
        // logged by then although 250 ms have passed since the first change, so each change
        // restarts the wait. The last one falls due at 450 ms.
        for (int flap = 0; flap < 3; ++flap) {
            Q_EMIT rig.devices.outputRouteChanged(u"bluez_sink.AA_BB"_s);
            rig.pump();
            rig.clock.advance(100);
        }
        QVERIFY(rig.actions().isEmpty());
        rig.clock.advance(LiveAmbientMicLeaseController::outputRouteDebounceMs);
        QCOMPARE(rig.actions(), QStringList{u"audio_output_route_changed"_s});
        QCOMPARE(rig.leaseEvents().last().payload.value(u"reason"_s).toString(),
                 u"AudioInputDeviceService.outputRouteChanged (debounced)"_s);
        QCOMPARE(rig.ambient.listenerCalls, QStringList{u"hal_rebind:lease_reconcile_audio_output_route_changed"_s});

        // A headset connects: the route now calls for the hardware-layer source.
        rig.ambient.sourceMatchesPolicy = false;
        rig.ambient.listenerCalls.clear();
        // Unlike output changes, this signal is not debounced: nothing happens before the pump,
        // and the reconcile follows on the pump with no clock advance.
        Q_EMIT rig.devices.didChange(std::nullopt);
        QVERIFY(rig.ambient.listenerCalls.isEmpty());
        rig.pump();
        QCOMPARE(rig.ambient.listenerCalls, (QStringList{u"stop"_s, u"start"_s}));
        QCOMPARE(rig.leaseEvents().last().payload.value(u"reason"_s).toString(), u"AudioInputDeviceService.didChange"_s);
    }

    // The routing's hold on background capture closes the microphone when it begins and reopens it
    // when it ends.
    void theBackgroundHoldReconciles()
    {
        LeaseRig rig;
        rig.openWith(wakeWord);
        // The change of hold is handled within the call, so no pump is needed before the checks.
        rig.modes.setSuspended(true);
        QVERIFY(!rig.leases.expectsAmbientAudio());
        QCOMPARE(rig.ambient.listenerCalls, QStringList{u"stop"_s});
        rig.modes.setSuspended(false);
        QCOMPARE(rig.ambient.listenerCalls, (QStringList{u"stop"_s, u"start"_s}));
        QCOMPARE(rig.actions(), (QStringList{u"reconcile"_s, u"reconcile"_s}));
    }

    // Labels are the raw names sorted; acquiring a held lease and releasing an absent one change
    // nothing but still reconcile, and only real changes stamp the transition time.
    void labelsAndNoOps()
    {
        LeaseRig rig;
        // Acquired in an order that differs from the sorted one, so the label check below cannot
        // pass on insertion order.
        rig.leases.acquire(keyboard, u"k"_s, QString());
        rig.leases.acquire(wakeWord, u"w"_s, QString());
        rig.leases.acquire(alwaysOn, u"a"_s, QString());
        QCOMPARE(rig.leases.leaseLabels(),
                 (QStringList{u"background_always_on"_s, u"background_wake_word"_s, u"foreground_keyboard"_s}));
        const auto stamped = rig.leases.lastTransitionAt();
        // The transition time is optional, and it must hold a value before it is dereferenced
        // further down.
        QVERIFY(stamped);
        rig.clock.advance(1000);
        rig.leases.acquire(alwaysOn, u"again"_s, QString());
        // Drops both background leases in one transition with one event. It is the only real
        // change after the clock moved, so the stamp ends up exactly 1000 ms later.
        rig.leases.releaseBackgroundLeases(u"all off"_s, QString());
        rig.leases.releaseBackgroundLeases(u"all off again"_s, QString());
        rig.leases.release(wakeWord, u"gone"_s, QString());
        // Skips the three opening acquisitions. Each no-op is still logged, with its own action
        // name ending in _noop.
        QCOMPARE(rig.actions().mid(3), (QStringList{u"acquire_noop"_s, u"release_background"_s,
                                                    u"release_background_noop"_s, u"release_noop"_s}));
        QCOMPARE(rig.leases.leaseLabels(), QStringList{u"foreground_keyboard"_s});
        QCOMPARE(rig.leases.lastTransitionAt(), stamped->addMSecs(1000));
        // Index 4 is the real background release, after three acquisitions and one acquire_noop.
        // It covers several leases, so its message names "all".
        QCOMPARE(rig.leaseEvents().at(4).message, u"Ambient mic lease release_background: all"_s);
    }
};

// Runs the tests under a QCoreApplication, which pump() needs, without requiring a display.
QTEST_GUILESS_MAIN(AmbientMicLeasesTest)
#include "tst_ambient_mic_leases.moc"
