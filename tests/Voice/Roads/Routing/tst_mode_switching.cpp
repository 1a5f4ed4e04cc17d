// Mode switching with its preflight, the master pause across restarts, activation watching with
// its debounce and overlays, the wake re-route, and the controller's published state.
#include "RoutingWorld.h"

#include "Voice/Shared/AudioSafetySettings.h"
#include "Voice/Roads/Routing/RoutingSettings.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// Most slots follow the same order: put settings and devices in place, build the controller,
// launch it, then call forget() so that the assertions see only what the step under test logged or
// called. Time moves only when a slot advances the world's clock, so delays are checked to the
// millisecond without waiting.
class TestModeSwitching : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A blocked switch stores nothing, changes no routing and says why; a missing permission also
    // takes the user to where it is granted.
    void preflightBlocks_data()
    {
        // Each row trips one condition and leaves the other two satisfied, so the expected message
        // can come from that condition alone. Only the denied microphone expects a settings page
        // to open.
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("enrolled");
        QTest::addColumn<bool>("coreSpeechSuspended");
        QTest::addColumn<bool>("microphoneDenied");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QList<Permission>>("openedSettings");
        QTest::newRow("always on without a voiceprint")
            << u"always_on"_s << false << false << false
            << u"Always-on mode REQUIRES a voiceprint — without it any voice in the room would paste itself. Enroll "
               "your voice in Voice → Voice profile first."_s
            << QList<Permission>();
        QTest::newRow("wake word while on-device speech is unsafe")
            << u"wake_word"_s << true << true << false
            << u"Wake-word is paused while on-device speech is unsafe on this audio route. Always-on and the hotkey "
               "still work."_s
            << QList<Permission>();
        QTest::newRow("wake word without the microphone")
            << u"wake_word"_s << true << false << true
            << u"Microphone permission is required before switching dictation modes."_s
            << QList<Permission>{Permission::Microphone};
    }
    void preflightBlocks()
    {
        QFETCH(QString, target);
        QFETCH(bool, enrolled);
        QFETCH(bool, coreSpeechSuspended);
        QFETCH(bool, microphoneDenied);
        QFETCH(QString, message);

        RoutingWorld w;
        FrontmostDictationModeController &controller = w.build();
        controller.startAtLaunch();
        // These conditions change after the launch, so the preflight has to read them at the
        // moment of the switch; values remembered from startup would let the switch through.
        w.verifier.setEnrolled(enrolled);
        w.settings.set(AudioSafetySettings::forceSuspendCoreSpeech, coreSpeechSuspended);
        if (microphoneDenied)
            w.probe.microphone = PermissionProbe::MicrophoneAuthorization::Denied;
        w.forget();

        // The target is dereferenced unchecked, so a new row must use an exact raw value. The
        // older spelling "continuous" would give an empty optional here.
        const ModeSwitchOutcome outcome = controller.switchMode(*alwaysListenModeFromRaw(target));
        QVERIFY(!outcome);
        QCOMPARE(outcome.refusal(), message);
        QCOMPARE(GlobalListenMode::current(w.settings), AlwaysListenMode::Keyboard);
        QVERIFY(w.wakeWord.calls.isEmpty() && w.continuous.calls.isEmpty());
        // The refusal text appears in three places that must agree: the outcome, the end of the
        // log message and the payload's reason.
        const auto blocked = w.log.entries(EventKind::gateDrop);
        QCOMPARE(blocked.size(), 1);
        QCOMPARE(blocked.first().message, u"Dictation mode switch blocked by preflight: "_s + message);
        QCOMPARE(blocked.first().payload,
                 (QVariantMap{{u"step"_s, u"dictation_mode_switch_blocked_preflight"_s},
                              {u"target_mode"_s, target},
                              {u"reason"_s, message}}));
        QTEST(w.probe.openedSettings, "openedSettings");
    }

    // A passing switch stores the mode, lifts a pause and routes; a switch while paused to the
    // mode already stored still takes the whole path.
    void switchStoresUnpausesAndRoutes()
    {
        RoutingWorld w;
        w.setGlobal(AlwaysListenMode::WakeWord);
        FrontmostDictationModeController &controller = w.build();
        controller.startAtLaunch();
        // Pausing leaves the stored mode at wake word, so the switch below asks for a mode that is
        // already stored. A shortcut for equal modes would leave the user paused.
        controller.pauseHandsFree();
        w.forget();

        QVERIFY(controller.switchMode(AlwaysListenMode::WakeWord));
        QVERIFY(!controller.isPaused());
        QVERIFY(w.settings.get(RoutingSettings::handsFreeMasterEnabled));
        QVERIFY(controller.routingInfrastructureStarted());
        QVERIFY(w.wakeWord.engaged);
        const auto requested = w.withStep(u"wake_word_global_mode_switch_requested"_s);
        QCOMPARE(requested.size(), 1);
        // The old mode in the payload is the stored one, wake_word, even though the controller was
        // paused when the switch was requested.
        QCOMPARE(requested.first().payload.value(u"old_global_mode"_s).toString(), u"wake_word"_s);
        QVERIFY(!requested.first().payload.contains(u"previous_effective_mode"_s));
        // Lifting the pause must not route by itself here: there is one route, and its reason is
        // the switch.
        const auto routed = w.withStep(u"dictation_mode_route"_s);
        QCOMPARE(routed.size(), 1);
        QCOMPARE(routed.first().payload.value(u"reason"_s).toString(), u"mode switched to wake_word"_s);

        // The second switch starts from a running wake word, so it also shows that leaving the
        // mode disengages its listener.
        w.forget();
        QVERIFY(controller.switchMode(AlwaysListenMode::Keyboard));
        QCOMPARE(GlobalListenMode::current(w.settings), AlwaysListenMode::Keyboard);
        QCOMPARE(controller.effectiveMode(), AlwaysListenMode::Keyboard);
        QVERIFY(!w.wakeWord.engaged);
    }

    // The pause is stored and read back by a new controller on the same settings: it routes
    // nothing at launch and watches nothing until the user resumes.
    void pauseSurvivesARestart()
    {
        RoutingWorld w;
        w.setGlobal(AlwaysListenMode::WakeWord);
        FrontmostDictationModeController &first = w.build();
        first.startAtLaunch();
        QVERIFY(first.handsFreeIsOn());
        // Both spies are attached after the launch, so the signals of starting up do not count
        // towards the expected one each.
        QSignalSpy paused(&first, &DictationModeController::pausedChanged);
        QSignalSpy mode(&first, &DictationModeController::effectiveModeChanged);
        // The argument is not the wanted state. This call with false pauses because hands-free is
        // on, and the same call further down resumes because it is off.
        first.toggleHandsFree(false);
        QCOMPARE(paused.size(), 1);
        QCOMPARE(mode.size(), 1);
        QVERIFY(first.isPaused());
        // While paused the permission mode is Keyboard, although the stored global mode is still
        // wake word.
        QCOMPARE(first.permissionMode(), AlwaysListenMode::Keyboard);
        QVERIFY(!w.settings.get(RoutingSettings::handsFreeMasterEnabled));
        // The pause time is stored in seconds as a double. Dividing by 1000.0 rather than 1000
        // keeps the milliseconds: 1500 ms becomes 1.5.
        QCOMPARE(w.settings.get(RoutingSettings::handsFreePausedAt),
                 double(w.clock.now().toMSecsSinceEpoch()) / 1000.0);
        // Destroys the first controller, so only the stored settings can carry the pause over. The
        // reference first must not be used after this.
        w.controller.reset();

        w.forget();
        FrontmostDictationModeController &second = w.build();
        // The pause is already known before startAtLaunch(), so the launch can decide on it
        // instead of routing first and stopping afterwards.
        QVERIFY(second.isPaused());
        second.startAtLaunch();
        QCOMPARE(second.effectiveMode(), AlwaysListenMode::Keyboard);
        QVERIFY(!second.routingInfrastructureStarted());
        QCOMPARE(w.withStep(u"dictation_mode_disable"_s).first().payload.value(u"reason"_s).toString(),
                 u"launch paused by persisted master"_s);
        QVERIFY(!w.wakeWord.engaged);
        // Offers the paused controller an activation and a system wake, then advances by the 5 s
        // wake delay. That also covers the 150 ms activation debounce, so a route left pending by
        // either one would have run by now.
        w.workspace.bringToFront(browserID);
        w.sleepWake.wake();
        w.clock.advance(FrontmostDictationModeController::wakeRerouteDelayMs);
        QVERIFY(w.withStep(u"dictation_mode_route"_s).isEmpty());

        second.toggleHandsFree(false);
        QVERIFY(!second.isPaused());
        QVERIFY(w.settings.get(RoutingSettings::handsFreeMasterEnabled));
        // Resuming removes the pause time from the settings altogether instead of storing a zero.
        QVERIFY(!w.settings.isSet(RoutingSettings::handsFreePausedAt));
        // The wake word comes back from the stored global mode, which the pause never overwrote.
        QCOMPARE(second.effectiveMode(), AlwaysListenMode::WakeWord);
        QCOMPARE(w.withStep(u"dictation_mode_route"_s).last().payload.value(u"reason"_s).toString(),
                 u"hands-free resumed"_s);
    }

    // A burst of activations routes once, 150 ms after the last, for the last application;
    // a desktop overlay in between is logged and leaves the pending route alone.
    void activationBurstRoutesOnce()
    {
        RoutingWorld w;
        // Only the chat application listens, so a call to the continuous listener shows that the
        // route was for it and not for the browser.
        w.setOverride(chatID, u"always_on"_s);
        FrontmostDictationModeController &controller = w.build();
        controller.startAtLaunch();
        w.forget();

        w.workspace.bringToFront(browserID);
        w.clock.advance(100);
        w.workspace.bringToFront(chatID);
        w.clock.advance(100);
        w.workspace.bringToFront(u"gnome-shell"_s);
        // Timeline: the browser comes to front at 0 ms and chat at 100 ms, which moves the route
        // to 250 ms. The overlay arrives at 200 ms and must not move it to 350 ms. This step stops
        // at 249 ms, one millisecond before the route is due.
        w.clock.advance(49);
        QVERIFY(w.continuous.calls.isEmpty());
        w.clock.advance(1);
        QCOMPARE(w.continuous.calls, QStringList{u"reevaluateMode"_s});
        const auto routed = w.withStep(u"dictation_mode_route"_s);
        QCOMPARE(routed.size(), 1);
        // The host is the last real application, not gnome-shell, although that was the last to
        // come to front.
        QCOMPARE(routed.first().host, chatID);
        const auto overlays = w.withStep(u"frontmost_overlay_ignored"_s);
        QCOMPARE(overlays.size(), 1);
        QCOMPARE(overlays.first().payload.value(u"overlay_bundle_id"_s).toString(), u"gnome-shell"_s);
        // A further second shows that neither the first activation nor the overlay left a second
        // route pending.
        w.clock.advance(1000);
        QCOMPARE(w.withStep(u"dictation_mode_route"_s).size(), 1);
        QCOMPARE(controller.effectiveMode(), AlwaysListenMode::AlwaysOn);
    }

    void overlaysAreTheDesktopsSurfaces_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("overlay");
        QTest::newRow("a panel") << u"xfce4-panel"_s << true;
        QTest::newRow("a notification daemon") << u"dunst"_s << true;
        QTest::newRow("a launcher") << u"org.kde.krunner"_s << true;
        // IDs are compared exactly, so this one counts as an overlay while the next row, differing
        // only in a capital D, does not.
        QTest::newRow("the design's own id") << u"com.apple.dock"_s << true;
        QTest::newRow("letter case counts") << u"com.apple.Dock"_s << false;
        QTest::newRow("an application") << u"firefox"_s << false;
    }
    void overlaysAreTheDesktopsSurfaces()
    {
        QFETCH(QString, id);
        // The check is static and depends on the ID alone, so no world or controller is needed.
        QTEST(FrontmostDictationModeController::isTransientOverlay(id), "overlay");
    }

    // A system wake followed by a screen wake re-routes once, 5 s after the last; a pause in
    // between cancels it.
    void wakeReroutesOnce()
    {
        RoutingWorld w;
        FrontmostDictationModeController &controller = w.build();
        controller.startAtLaunch();
        w.forget();

        w.sleepWake.wake();
        w.clock.advance(2000);
        w.sleepWake.wakeScreens();
        // The wake at 0 ms alone would re-route at 5000 ms. The screens waking at 2000 ms restart
        // the delay, so it is due at 7000 ms; this step stops at 6999 ms, past the first deadline,
        // and nothing may have run.
        w.clock.advance(FrontmostDictationModeController::wakeRerouteDelayMs - 1);
        QVERIFY(w.withStep(u"dictation_mode_wake_reroute"_s).isEmpty());
        w.clock.advance(1);
        QCOMPARE(w.withStep(u"dictation_mode_wake_reroute"_s).size(), 1);
        // The mode is Keyboard before and after, so the re-route is logged as one that changes
        // nothing, still with its own reason.
        QCOMPARE(w.withStep(u"dictation_mode_route_noop"_s).first().payload.value(u"reason"_s).toString(),
                 u"system woke"_s);
        w.clock.advance(60'000);
        QCOMPARE(w.withStep(u"dictation_mode_wake_reroute"_s).size(), 1);

        // The log is not cleared between the two halves, so the count of one at the end is the
        // re-route from the first half. The pause comes 1 s into the new delay.
        w.sleepWake.wake();
        w.clock.advance(1000);
        controller.pauseHandsFree();
        w.clock.advance(60'000);
        QCOMPARE(w.withStep(u"dictation_mode_wake_reroute"_s).size(), 1);
    }

    // A pause within the 5 s after a wake cancels that re-route for good: the end of the delay
    // routes nothing, also when the user resumed in between (the resume routed by itself).
    void aPauseAfterAWakeCancelsItsReroute_data()
    {
        QTest::addColumn<bool>("resume");
        QTest::newRow("still paused") << false;
        QTest::newRow("resumed within the delay") << true;
    }
    void aPauseAfterAWakeCancelsItsReroute()
    {
        QFETCH(bool, resume);
        RoutingWorld w;
        w.setGlobal(AlwaysListenMode::WakeWord);
        FrontmostDictationModeController &controller = w.build();
        controller.startAtLaunch();
        w.sleepWake.wake();
        w.clock.advance(1000);
        controller.pauseHandsFree();
        // The resume comes 2 s after the wake, while the cancelled delay would still have been
        // running. It must not bring the old re-route back at the 5 s mark.
        if (resume) {
            w.clock.advance(1000);
            controller.resumeHandsFree(false);
            QVERIFY(w.wakeWord.engaged);
        }
        // Drops the entries and calls of the launch, pause and resume but keeps the listener's
        // engaged state, which the last check relies on.
        w.forget();

        // A full delay from here ends 6 s after the wake, or 7 s with the resume, so the original
        // deadline at 5 s has passed in both rows.
        w.clock.advance(FrontmostDictationModeController::wakeRerouteDelayMs);
        RoutingWorld::settle();
        // The whole log must be empty, which also rules out a re-route that ran and ended without
        // a change.
        QVERIFY(w.log.entries().isEmpty());
        QVERIFY(w.wakeWord.calls.isEmpty());
        QVERIFY(w.continuous.calls.isEmpty());
        QCOMPARE(w.wakeWord.engaged, resume);
    }

    // The onboarding context for this application's own window routes it to the onboarding mode
    // while it is in front; only its owner ends it.
    void onboardingContextRoutesOurOwnWindow()
    {
        RoutingWorld w;
        FrontmostDictationModeController &controller = w.build();
        controller.startAtLaunch();
        const QString ourID = QString::fromLatin1(AppIdentity::bundleIdentifier);
        w.workspace.bringToFront(ourID);
        // Waiting out the debounce makes our window the application in front for the controller
        // before the context is set. The route expected below then comes from the context and not
        // from the activation.
        w.clock.advance(FrontmostDictationModeController::activationDebounceMs);
        w.forget();

        const QUuid owner = QUuid::createUuid();
        // The clock is not advanced after this call: a change of context routes at once, without
        // the activation debounce.
        controller.setOnboardingAppMode(owner, AlwaysListenMode::WakeWord, false);
        QCOMPARE(controller.effectiveMode(), AlwaysListenMode::WakeWord);
        QCOMPARE(w.withStep(u"dictation_mode_route"_s).first().payload.value(u"reason"_s).toString(),
                 u"onboarding app mode changed"_s);
        // Setting the same context again is no change, so the number of routes stays at one.
        controller.setOnboardingAppMode(owner, AlwaysListenMode::WakeWord, false);
        QCOMPARE(w.withStep(u"dictation_mode_route"_s).size(), 1);

        // A stranger's ID clears nothing. When the owner clears it, the window falls back to the
        // global mode, which is Keyboard here.
        controller.clearOnboardingAppMode(QUuid::createUuid());
        QCOMPARE(controller.effectiveMode(), AlwaysListenMode::WakeWord);
        controller.clearOnboardingAppMode(owner);
        QCOMPARE(controller.effectiveMode(), AlwaysListenMode::Keyboard);
    }

    // Hands-free counts as on when either the global mode or the mode in front listens; the
    // Bluetooth suspension only where the mode in front listens; neither while paused.
    void publishedStateFollowsBothModes_data()
    {
        QTest::addColumn<QString>("global");
        QTest::addColumn<QString>("editorOverride");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<bool>("handsFreeOn");
        QTest::addColumn<bool>("suspended");
        QTest::newRow("keyboard everywhere") << u"keyboard"_s << QString() << false << false << false;
        // The two results part here: the global wake word keeps hands-free on, but the editor in
        // front uses the keyboard, so there is no background listening to suspend.
        QTest::newRow("global listens, editor on keyboard") << u"wake_word"_s << u"keyboard"_s << false << true << false;
        QTest::newRow("global on keyboard, editor listens") << u"keyboard"_s << u"always_on"_s << false << true << true;
        QTest::newRow("wake word everywhere") << u"wake_word"_s << QString() << false << true << true;
        // Same modes as the row above, where both results are true, so the pause alone turns them
        // off.
        QTest::newRow("paused") << u"wake_word"_s << QString() << true << false << false;
    }
    void publishedStateFollowsBothModes()
    {
        QFETCH(QString, global);
        QFETCH(QString, editorOverride);
        QFETCH(bool, paused);

        RoutingWorld w;
        w.setGlobal(*alwaysListenModeFromRaw(global));
        // An empty override saves no record, so the editor follows the global mode.
        if (!editorOverride.isEmpty())
            w.setOverride(editorID, editorOverride);
        // The safety switch and the headset input are the same for all rows, which leaves the two
        // modes and the pause to decide the result.
        w.settings.set(AudioSafetySettings::forceSuspendBackgroundAmbientOnBluetooth, true);
        w.audio.hardware.setDefaultInput(w.audio.headset);
        FrontmostDictationModeController &controller = w.build();
        controller.startAtLaunch();
        if (paused)
            controller.pauseHandsFree();
        QTEST(controller.handsFreeIsOn(), "handsFreeOn");
        QTEST(controller.isBackgroundAmbientSafetySuspended(), "suspended");
    }

    // The Bluetooth suspension is published for the hands-free modes only and follows its switch.
    void backgroundSafetySuspensionIsPublished()
    {
        RoutingWorld w;
        w.setGlobal(AlwaysListenMode::WakeWord);
        w.audio.hardware.setDefaultInput(w.audio.headset);
        FrontmostDictationModeController &controller = w.build();
        controller.startAtLaunch();
        QSignalSpy suspended(&controller, &DictationModeController::backgroundAmbientSafetySuspendedChanged);
        // Wake word on a Bluetooth headset is not enough by itself; the suspension also needs its
        // safety switch, which is still unset.
        QVERIFY(!controller.isBackgroundAmbientSafetySuspended());
        // The controller follows the setting while running: the new state and its signal are there
        // at once, without a route, a restart or a step of the clock.
        w.settings.set(AudioSafetySettings::forceSuspendBackgroundAmbientOnBluetooth, true);
        QVERIFY(controller.isBackgroundAmbientSafetySuspended());
        QCOMPARE(suspended.size(), 1);
        // The switch and the headset stay as they are. Pausing ends the listening, so the
        // suspension is withdrawn and signalled a second time.
        controller.pauseHandsFree();
        QVERIFY(!controller.isBackgroundAmbientSafetySuspended());
        QCOMPARE(suspended.size(), 2);
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestModeSwitching)
#include "tst_mode_switching.moc"
