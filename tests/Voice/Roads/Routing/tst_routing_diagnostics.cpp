// What the routing events carry: the diagnostic payload read from the detector, the output monitor,
// the leases, the per-application override and the audio route; the route invariant; and the
// effective mode as the liveness watchdog's incidents report it.
#include "RoutingWorld.h"

#include "Voice/Shared/AudioSafetySettings.h"
#include "Voice/Input/Devices/AudioInputSettings.h"
#include "Voice/Input/Liveness/AudioLivenessWatchdogService.h"
#include "Voice/Roads/Routing/RoutingSettings.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Every test builds a fresh RoutingWorld, puts its doubles into the situation it needs and then
// reads the recorded events back, mostly by step name. The routeInvariant rows call
// RoutingDiagnostics directly, with the mode as an argument; the other tests go through the
// controller that build() returns, so there the mode comes out of real routing.
class TestRoutingDiagnostics : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The wake-word switch event's payload, every field from the doubles behind it.
    void diagnosticPayloadCarriesTheLiveFacts()
    {
        RoutingWorld w;
        // The override decides the resolved mode even against the new global mode: the test
        // switches the global mode to wake_word, yet resolved_effective_mode must read always_on
        // because of this "continuous" entry for the editor.
        w.setOverride(editorID, u"continuous"_s);
        // The state kind and its detail text are joined into a single payload string, "blocked: no
        // recogniser", so both parts matter to the expectation below.
        w.detector.publishState({WakeWordDetectorService::State::Kind::blocked, u"no recogniser"_s});
        w.detector.publishLocale(u"en-US"_s);
        w.detector.publishOnDevice(true);
        // Two buffers, one result and one match are fed, so the buffer count must read 2 while the
        // partial and match counts each read 1.
        w.detector.feedBuffer();
        w.detector.feedBuffer();
        w.detector.recogniseResult();
        w.detector.reportMatch();
        w.output.running = true;
        w.output.activityTracking = true;
        w.output.error = u"tap lost"_s;
        // The keyboard lease is given first here, but the payload must list background_always_on
        // first. String lists compare in order, so the order of the names is part of what is
        // checked.
        w.ambient.leases = {AmbientLease::foregroundKeyboard, AmbientLease::backgroundAlwaysOn};
        w.audio.hardware.setDefaultInput(w.audio.headset);
        // Together with the headset as default input this makes background_ambient_suspended true.
        // The USB microphone pinned for ambient use on the next line goes with
        // safe_ambient_input_available, so both flags are expected to be true at once.
        w.settings.set(AudioSafetySettings::forceSuspendBackgroundAmbientOnBluetooth, true);
        w.settings.set(AudioInputSettings::pin(DeviceMode::ambient), w.audio.uid(w.audio.usbMic));
        w.devices.refresh();
        FrontmostDictationModeController &controller = w.build();
        w.forget();

        // No global mode was set above, so the world's starting mode, keyboard, is what the event
        // must give as the old mode and wake_word as the new one.
        QVERIFY(controller.switchMode(AlwaysListenMode::WakeWord));
        const auto requested = w.withStep(u"wake_word_global_mode_switch_requested"_s);
        QCOMPARE(requested.size(), 1);
        QCOMPARE(requested.first().message, u"Wake-word global mode switch requested: keyboard → wake_word"_s);
        const QVariantMap expected{{u"step"_s, u"wake_word_global_mode_switch_requested"_s},
                              {u"host"_s, editorID},
                              {u"reason"_s, u"switchMode"_s},
                              {u"old_global_mode"_s, u"keyboard"_s},
                              {u"new_global_mode"_s, u"wake_word"_s},
                              {u"resolved_effective_mode"_s, u"always_on"_s},
                              {u"per_app_listen_override"_s, u"continuous"_s},
                              {u"per_app_override_active"_s, true},
                              {u"paused"_s, false},
                              {u"active_leases"_s, QStringList{u"background_always_on"_s, u"foreground_keyboard"_s}},
                              {u"active_lease_count"_s, qsizetype(2)},
                              {u"system_output_monitor_running"_s, true},
                              {u"wake_detector_state"_s, u"blocked: no recogniser"_s},
                              {u"wake_detector_locale"_s, u"en-US"_s},
                              {u"wake_detector_on_device"_s, true},
                              {u"wake_detector_buffers"_s, qint64(2)},
                              {u"wake_detector_partials"_s, qint64(1)},
                              {u"wake_detector_matches"_s, qint64(1)},
                              {u"system_output_activity_tracking"_s, true},
                              {u"core_speech_suspended"_s, false},
                              {u"bluetooth_wake_word_gate"_s, false},
                              {u"background_ambient_suspended"_s, true},
                              {u"safe_ambient_input_available"_s, true},
                              {u"route_uses_bluetooth"_s, true},
                              {u"input_is_bluetooth"_s, true},
                              {u"output_is_bluetooth"_s, false},
                              {u"system_output_monitor_error"_s, u"tap lost"_s}};
        const QVariantMap payload = requested.first().payload;
        // QMap returns its keys sorted, so this comparison catches a missing field as well as an
        // extra one. The loop after it compares value by value to put the name of the differing
        // field into the failure message, which a comparison of the whole maps would not do.
        QCOMPARE(payload.keys(), expected.keys());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QVERIFY2(payload.value(it.key()) == it.value(), qPrintable(it.key()));
    }

    // The route commit's payload: modes, pause, leases and the ambient listener's state.
    void commitPayloadCarriesTheListener()
    {
        RoutingWorld w;
        w.setGlobal(AlwaysListenMode::WakeWord);
        // The error text travels with the state and must appear in the payload as "error: device
        // gone".
        w.ambient.setState(AmbientListenerState::error(u"device gone"_s));
        // This flag is what the commit reports as ambient_start_in_flight. The routeInvariant rows
        // leave it alone and expect false there.
        w.ambient.hfpAwaitingLease = true;
        FrontmostDictationModeController &controller = w.build();
        // Launching is itself a routing with the reason "launch". Nothing was routed before it,
        // and the previous effective mode is then expected to equal the new one, wake_word, rather
        // than being empty.
        controller.startAtLaunch();
        const auto routed = w.withStep(u"dictation_mode_route"_s);
        QCOMPARE(routed.size(), 1);
        QCOMPARE(routed.first().message, u"Dictation mode routed: wake_word"_s);
        QVariantMap payload = routed.first().payload;
        // These seven facts describe the audio route, which this test does not set up, so they are
        // checked for presence alone. take() removes each one as it is read and gives an invalid
        // QVariant for a missing key; what is left can then be compared as a whole map.
        for (const QString &fact : {u"core_speech_suspended"_s, u"bluetooth_wake_word_gate"_s,
                                    u"background_ambient_suspended"_s, u"safe_ambient_input_available"_s,
                                    u"route_uses_bluetooth"_s, u"input_is_bluetooth"_s, u"output_is_bluetooth"_s})
            QVERIFY2(payload.take(fact).isValid(), qPrintable(fact));
        // The test puts no lease into the world. background_wake_word is there because routing to
        // wake word engaged the coordinator, and the commit is logged late enough to list it.
        QCOMPARE(payload, (QVariantMap{{u"step"_s, u"dictation_mode_route"_s},
                                       {u"global_mode"_s, u"wake_word"_s},
                                       {u"effective_mode"_s, u"wake_word"_s},
                                       {u"previous_effective_mode"_s, u"wake_word"_s},
                                       {u"reason"_s, u"launch"_s},
                                       {u"paused"_s, false},
                                       {u"host"_s, editorID},
                                       {u"active_leases"_s, QStringList{u"background_wake_word"_s}},
                                       {u"active_lease_count"_s, qsizetype(1)},
                                       {u"ambient_state"_s, u"error: device gone"_s},
                                       {u"ambient_start_in_flight"_s, true}}));
    }

    // A background route without its lease is reported once, unless the hand-off, a missing
    // microphone or the Bluetooth suspension explains it.
    void routeInvariant_data()
    {
        // An empty expectedLease means that no report may be written; otherwise it names the lease
        // that the report must call missing.
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("handoffBusy");
        QTest::addColumn<bool>("microphoneDenied");
        QTest::addColumn<bool>("bluetoothSuspended");
        QTest::addColumn<QString>("expectedLease");
        QTest::newRow("wake word without its lease") << u"wake_word"_s << false << false << false
                                                     << u"background_wake_word"_s;
        QTest::newRow("always on without its lease") << u"always_on"_s << false << false << false
                                                     << u"background_always_on"_s;
        // A busy always-on hand-off does not excuse the always-on route itself: the report is
        // still expected here, while the wake-word row below, with the same flag, stays silent.
        QTest::newRow("always on while always-on hands off") << u"always_on"_s << true << false << false
                                                             << u"background_always_on"_s;
        QTest::newRow("wake word while always-on hands off") << u"wake_word"_s << true << false << false << QString();
        QTest::newRow("microphone denied") << u"wake_word"_s << false << true << false << QString();
        // The suspension needs two conditions, a Bluetooth input and the forcing setting, and the
        // test body turns both on for this row.
        QTest::newRow("background capture suspended") << u"wake_word"_s << false << false << true << QString();
        QTest::newRow("keyboard needs no lease") << u"keyboard"_s << false << false << false << QString();
    }
    void routeInvariant()
    {
        QFETCH(QString, mode);
        QFETCH(bool, handoffBusy);
        QFETCH(bool, microphoneDenied);
        QFETCH(bool, bluetoothSuspended);
        QFETCH(QString, expectedLease);

        RoutingWorld w;
        // The one lease held is the foreground one, so either background route is missing its own.
        // It also shows that holding some other lease does not satisfy the rule.
        w.ambient.leases = {AmbientLease::foregroundKeyboard};
        w.continuous.busy = handoffBusy;
        if (microphoneDenied)
            w.probe.microphone = PermissionProbe::MicrophoneAuthorization::Denied;
        if (bluetoothSuspended) {
            w.audio.hardware.setDefaultInput(w.audio.headset);
            w.settings.set(AudioSafetySettings::forceSuspendBackgroundAmbientOnBluetooth, true);
        }
        // The ambient double fills two of the slots. The global mode stays at keyboard in every
        // row while the effective mode varies, so a payload that mixed up the two would fail in
        // the rows that report.
        RoutingDiagnostics diagnostics({w.settings, w.devices, w.resolver, w.ambient, w.ambient, w.detector,
                                        w.output, w.continuous, w.permissions},
                                       w.log);
        w.forget();
        // The parsed mode is dereferenced without a check, so a new row must use a raw name that
        // alwaysListenModeFromRaw knows.
        diagnostics.logRouteInvariantIfNeeded(editorID, u"checked"_s, *alwaysListenModeFromRaw(mode));

        const auto drops = w.log.entries(EventKind::gateDrop);
        // The count is checked before the early return, so the silent rows are tested too; the
        // return then keeps first() from being called on an empty list.
        QCOMPARE(drops.size(), expectedLease.isEmpty() ? 0 : 1);
        if (expectedLease.isEmpty())
            return;
        QCOMPARE(drops.first().message, u"Dictation route invariant failed — expected mic lease is missing"_s);
        QCOMPARE(drops.first().host, editorID);
        QCOMPARE(drops.first().payload,
                 (QVariantMap{{u"step"_s, u"dictation_mode_route_invariant_missing_lease"_s},
                              {u"global_mode"_s, u"keyboard"_s},
                              {u"effective_mode"_s, mode},
                              {u"expected_lease"_s, expectedLease},
                              {u"active_leases"_s, QStringList{u"foreground_keyboard"_s}},
                              {u"active_lease_count"_s, qsizetype(1)},
                              {u"ambient_state"_s, u"idle"_s},
                              {u"ambient_start_in_flight"_s, false},
                              {u"reason"_s, u"checked"_s}}));
    }

    // Routed through the controller: a wake-word coordinator that stays off leaves the route
    // without its lease, and the commit is followed by the one report.
    void routingReportsAMissingLease()
    {
        RoutingWorld w;
        w.setGlobal(AlwaysListenMode::WakeWord);
        // Enabling the coordinator now brings no lease, so the wake-word route is committed
        // without background_wake_word.
        w.wakeWord.enableEngages = false;
        FrontmostDictationModeController &controller = w.build();
        controller.startAtLaunch();
        // Taking the last two steps checks the order as well as the presence: the commit comes
        // first, the report follows directly, and nothing is logged after it.
        QCOMPARE(w.log.steps().mid(w.log.steps().size() - 2),
                 (QStringList{u"dictation_mode_route"_s, u"dictation_mode_route_invariant_missing_lease"_s}));
    }

    // The liveness watchdog's incidents name the mode the controller routed.
    void effectiveModeReachesLivenessIncidents()
    {
        RoutingWorld w;
        w.setGlobal(AlwaysListenMode::WakeWord);
        FrontmostDictationModeController &controller = w.build();
        controller.startAtLaunch();
        // The controller is handed to the watchdog as one of its sources, so the mode in an
        // incident is the one routed by startAtLaunch above and not a value set by the test.
        AudioLivenessWatchdogService watchdog{{w.ambient, w.ambient, controller, w.devices, [] { return true; }},
                                              w.settings, w.clock, w.log, w.audio.faults};
        watchdog.start();
        w.forget();
        // Twenty simulated seconds pass without real waiting. A buffer is noted before each step
        // of 1000 ms, so buffers keep arriving during the whole run.
        for (int second = 0; second < 20; ++second) {
            watchdog.noteBufferReceived();
            w.clock.advance(1000);
        }
        const auto triggered = w.withStep(u"audio_liveness_recovery_triggered"_s);
        // More than one recovery may be triggered in that time, so the test asks for at least one
        // and reads the first. QVERIFY leaves the function on failure, which protects the first()
        // call below.
        QVERIFY(!triggered.isEmpty());
        QCOMPARE(triggered.first().payload.value(u"effective_mode"_s).toString(), u"wake_word"_s);
    }
};

// The guiless main runs the tests on a QCoreApplication, without a display. The moc include after
// it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestRoutingDiagnostics)
#include "tst_routing_diagnostics.moc"
