// The listening-mode controller's routing step: the decision policy, the branch each mode takes on
// the coordinators and the leases, the permission deferral and its recovery, the no-op rule, the
// deferred wake-word start and the master-off step.
#include "RoutingWorld.h"

#include "Voice/Shared/AudioSafetySettings.h"
#include "Voice/Roads/Routing/DictationModeRoutingPolicy.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// Lets Qt Test store the two enums in data columns and fetch them back.
Q_DECLARE_METATYPE(WakeWordRuntimeStatus)
Q_DECLARE_METATYPE(WakeWordRouteAction)

class TestDictationModeRouting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void skipPolicy_data()
    {
        // The first six columns follow the order of the policy's input, which the test fills by
        // position.
        QTest::addColumn<bool>("hostChanged");
        QTest::addColumn<bool>("modesMatch");
        QTest::addColumn<bool>("wakeWord");
        QTest::addColumn<bool>("recovery");
        QTest::addColumn<WakeWordRuntimeStatus>("status");
        QTest::addColumn<bool>("force");
        QTest::addColumn<bool>("skips");
        using S = WakeWordRuntimeStatus;
        // The status says needs repair, yet the route is skipped: the wake-word status counts only
        // when the wake word is the mode.
        QTest::newRow("keyboard, nothing changed") << false << true << false << false << S::needsRepair << false << true;
        QTest::newRow("new host") << true << true << false << false << S::healthy << false << false;
        QTest::newRow("mode changed") << false << false << false << false << S::healthy << false << false;
        // Host and mode are unchanged here as well, but an earlier deferral left the route
        // unapplied, so it must be applied now.
        QTest::newRow("deferral recovery") << false << true << false << true << S::healthy << false << false;
        QTest::newRow("wake word healthy") << false << true << true << false << S::healthy << false << true;
        // Force does not repair what is healthy. It changes the result only while the road is
        // recovering, as the two rows after this one show.
        QTest::newRow("wake word healthy, forced") << false << true << true << false << S::healthy << true << true;
        QTest::newRow("wake word recovering") << false << true << true << false << S::recovering << false << true;
        QTest::newRow("wake word recovering, forced") << false << true << true << false << S::recovering << true << false;
        // A broken road is reason enough by itself, without force.
        QTest::newRow("wake word needs repair") << false << true << true << false << S::needsRepair << false << false;
    }
    void skipPolicy()
    {
        QFETCH(bool, hostChanged);
        QFETCH(bool, modesMatch);
        QFETCH(bool, wakeWord);
        QFETCH(bool, recovery);
        QFETCH(WakeWordRuntimeStatus, status);
        QFETCH(bool, force);
        QFETCH(bool, skips);
        // The braces fill the input by position, so swapping two of its bool fields would still
        // compile and only show up as failing rows.
        QCOMPARE(DictationModeRoutingPolicy::canSkipRouteApply({hostChanged, modesMatch, wakeWord, recovery, status, force}),
                 skips);
    }

    void wakeWordAction_data()
    {
        QTest::addColumn<bool>("engaged");
        QTest::addColumn<WakeWordRuntimeStatus>("status");
        QTest::addColumn<bool>("force");
        QTest::addColumn<WakeWordRouteAction>("action");
        using S = WakeWordRuntimeStatus;
        using A = WakeWordRouteAction;
        // The status is healthy, but a road that is not engaged has to be enabled first, so
        // engagement is looked at before the status.
        QTest::newRow("not engaged") << false << S::healthy << true << A::enable;
        QTest::newRow("healthy") << true << S::healthy << true << A::none;
        // A recovering road is left to finish by itself; the next row shows that force cuts this
        // short with a repair.
        QTest::newRow("recovering") << true << S::recovering << false << A::none;
        QTest::newRow("recovering, forced") << true << S::recovering << true << A::repair;
        QTest::newRow("needs repair") << true << S::needsRepair << false << A::repair;
    }
    void wakeWordAction()
    {
        QFETCH(bool, engaged);
        QFETCH(WakeWordRuntimeStatus, status);
        QFETCH(bool, force);
        QFETCH(WakeWordRouteAction, action);
        // Uses the same status and force as the skip policy, so the two tables must agree: where
        // an engaged wake-word route is skipped, the action is none.
        QCOMPARE(DictationModeRoutingPolicy::wakeWordRouteAction(engaged, status, force), action);
    }

    // One routing step from a fresh controller (keyboard before it): what each mode, host,
    // permission state and pause does to the coordinators, the leases and the published mode.
    void routingBranch_data()
    {
        // Modes and steps are raw strings, so the rows show exactly what is stored and logged.
        QTest::addColumn<QString>("global");
        QTest::addColumn<QString>("editorOverride");
        QTest::addColumn<bool>("emptyHost");
        QTest::addColumn<bool>("microphoneDenied");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<bool>("handoffBusy");
        QTest::addColumn<QString>("effective");
        QTest::addColumn<QStringList>("wakeWordCalls");
        QTest::addColumn<QStringList>("continuousCalls");
        QTest::addColumn<QStringList>("leaseCalls");
        QTest::addColumn<QString>("lastStep");

        const QString missingWake = u"missing required permission for wake_word"_s;
        // The wake-word lease is released although nothing was engaged, while neither coordinator
        // is called.
        QTest::newRow("keyboard") << u"keyboard"_s << QString() << false << false << false << false << u"keyboard"_s
                                  << QStringList() << QStringList()
                                  << QStringList{u"release:background_wake_word:effective route is keyboard"_s}
                                  << u"dictation_mode_route"_s;
        // The override is stored as continuous and comes out as always_on, so the older spelling
        // is still understood.
        QTest::newRow("always on from the application's older override")
            << u"keyboard"_s << u"continuous"_s << false << false << false << false << u"always_on"_s << QStringList()
            << QStringList{u"reevaluateMode"_s}
            << QStringList{u"acquire:background_always_on:always-on engaged"_s,
                           u"release:background_wake_word:effective route is always-on"_s}
            << u"dictation_mode_route"_s;
        // The always-on coordinator is hard-disabled even though it was not engaged, because the
        // mode changed. On an unchanged mode that call depends on leftovers, which
        // leftoversAreTurnedOffOnANewHost covers.
        QTest::newRow("wake word enables its coordinator")
            << u"wake_word"_s << QString() << false << false << false << false << u"wake_word"_s
            << QStringList{u"enable"_s} << QStringList{u"hardDisable:effective route is wake-word"_s}
            << QStringList{u"acquire:background_wake_word:wake-word engaged"_s} << u"dictation_mode_route"_s;
        QTest::newRow("an override beats the global mode")
            << u"wake_word"_s << u"keyboard"_s << false << false << false << false << u"keyboard"_s << QStringList()
            << QStringList() << QStringList{u"release:background_wake_word:effective route is keyboard"_s}
            << u"dictation_mode_route"_s;
        // The editor's override is stored here too, but with nothing in front there is no host to
        // look it up for.
        QTest::newRow("no host reads the global mode")
            << u"always_on"_s << u"keyboard"_s << true << false << false << false << u"always_on"_s << QStringList()
            << QStringList{u"reevaluateMode"_s}
            << QStringList{u"acquire:background_always_on:always-on engaged"_s,
                           u"release:background_wake_word:effective route is always-on"_s}
            << u"dictation_mode_route"_s;
        // The lease is taken at once while the coordinator is switched off instead of on, since
        // the always-on road is still busy. The word test at the end of the lease reason is the
        // reason given to reevaluate.
        QTest::newRow("wake word while always-on hands off")
            << u"wake_word"_s << QString() << false << false << false << true << u"wake_word"_s
            << QStringList{u"disable"_s} << QStringList{u"hardDisable:effective route is wake-word"_s}
            << QStringList{u"acquire:background_wake_word:reserve wake-word ambient during continuous handoff: test"_s}
            << u"dictation_mode_route"_s;
        // The effective mode stays wake_word although the road is off and its lease given back, so
        // the mode alone does not say whether anything is listening.
        QTest::newRow("wake word without the microphone defers")
            << u"wake_word"_s << QString() << false << true << false << false << u"wake_word"_s << QStringList()
            << QStringList{u"hardDisable:"_s + missingWake} << QStringList{u"release:background_wake_word:"_s + missingWake}
            << u"dictation_mode_route_deferred_missing_permission"_s;
        QTest::newRow("keyboard without the microphone defers too")
            << u"keyboard"_s << QString() << false << true << false << false << u"keyboard"_s << QStringList()
            << QStringList{u"hardDisable:missing required permission for keyboard"_s}
            << QStringList{u"release:background_wake_word:missing required permission for keyboard"_s}
            << u"dictation_mode_route_deferred_missing_permission"_s;
        // The effective mode is keyboard although the global mode is always_on. Both coordinators
        // are turned off, and a single call gives back the background leases.
        QTest::newRow("paused turns everything off")
            << u"always_on"_s << QString() << false << false << true << false << u"keyboard"_s
            << QStringList{u"disable"_s} << QStringList{u"masterDisable"_s}
            << QStringList{u"release_background:test while paused"_s} << u"dictation_mode_disable"_s;
    }
    void routingBranch()
    {
        QFETCH(QString, global);
        QFETCH(QString, editorOverride);
        QFETCH(bool, emptyHost);
        QFETCH(bool, microphoneDenied);
        QFETCH(bool, paused);
        QFETCH(bool, handoffBusy);

        RoutingWorld w;
        // An empty column means that no override is stored, which differs from an override of
        // keyboard.
        if (!editorOverride.isEmpty())
            w.setOverride(editorID, editorOverride);
        if (emptyHost) {
            // An empty id puts nothing in front. The tracker is rebuilt because the first one had
            // started with the editor.
            w.workspace.bringToFront(QString());
            w.trackFrontmost();
        }
        if (paused)
            w.settings.set(RoutingSettings::handsFreeMasterEnabled, false);
        FrontmostDictationModeController &controller = w.build();
        // Set after the controller was built, so the controller starts from the earlier mode and
        // meets the new one in the routing step under test.
        w.setGlobal(*alwaysListenModeFromRaw(global));
        w.probe.microphone = microphoneDenied ? PermissionProbe::MicrophoneAuthorization::Denied : PermissionProbe::MicrophoneAuthorization::Authorized;
        w.continuous.busy = handoffBusy;
        // Drops what building the controller recorded, so the lists below hold the routing step
        // alone.
        w.forget();

        controller.reevaluate(u"test"_s);

        // QTEST compares with the data column of the given name, so the columns need no fetch of
        // their own.
        QTEST(rawValue(controller.effectiveMode()), "effective");
        QTEST(w.wakeWord.calls, "wakeWordCalls");
        QTEST(w.continuous.calls, "continuousCalls");
        QTEST(w.ambient.leaseCalls, "leaseCalls");
        QTEST(w.log.steps().last(), "lastStep");
        // Only the master-off step stops the secondary stream.
        QCOMPARE(w.secondary.stopReasons, paused ? QStringList{u"test while paused"_s} : QStringList());
    }

    // Same host and mode again: a no-op that touches nothing, unless the wake-word road needs a
    // repair (or a repair is forced while it recovers).
    void unchangedRouteIsANoopUnlessTheWakeWordRoadNeedsRepair()
    {
        RoutingWorld w;
        FrontmostDictationModeController &controller = w.build();
        // The first call applies the route, which gives the second call something unchanged to
        // compare with.
        controller.reevaluate(u"first"_s);
        w.forget();
        controller.reevaluate(u"again"_s);
        const auto noops = w.withStep(u"dictation_mode_route_noop"_s);
        QCOMPARE(noops.size(), 1);
        QCOMPARE(noops.first().message, u"Dictation mode route noop: keyboard"_s);
        // A no-op may log, but it must not repeat even the lease release that the keyboard branch
        // makes when it runs.
        QVERIFY(w.wakeWord.calls.isEmpty() && w.continuous.calls.isEmpty() && w.ambient.leaseCalls.isEmpty());

        w.setGlobal(AlwaysListenMode::WakeWord);
        controller.reevaluate(u"to wake word"_s);
        QVERIFY(w.wakeWord.engaged);
        // The status is scripted only after the road is engaged, because a road that is not
        // engaged would be enabled instead of repaired.
        w.wakeWord.status = WakeWordRuntimeStatus::recovering;
        w.forget();
        controller.reevaluate(u"recovering"_s);
        // Recovering without force is a no-op, in line with the policy table.
        QCOMPARE(w.log.steps().last(), u"dictation_mode_route_noop"_s);
        QVERIFY(w.wakeWord.calls.isEmpty());

        // Re-selecting the mode in force forces the repair, without a preflight.
        QVERIFY(controller.switchMode(AlwaysListenMode::WakeWord));
        // One ensure call and no enable: the road is repaired in place, and the reason names the
        // mode that was selected again.
        QCOMPARE(w.wakeWord.calls, QStringList{u"ensure:dictation route self-heal: mode reselected wake_word"_s});
        QCOMPARE(w.withStep(u"dictation_mode_switch_reapply"_s).size(), 1);

        w.wakeWord.status = WakeWordRuntimeStatus::needsRepair;
        // Clears the records but leaves the road engaged and its status at needs repair.
        w.forget();
        controller.reevaluate(u"broken"_s);
        QCOMPARE(w.wakeWord.calls, QStringList{u"ensure:dictation route self-heal: broken"_s});
        // The last step is a real route and not a no-op, although neither the host nor the mode
        // has changed.
        QCOMPARE(w.log.steps().last(), u"dictation_mode_route"_s);
    }

    // A new host on an unchanged mode still turns off what the always-on road left running: an
    // engaged coordinator or a secondary stream that is running or capturing.
    void leftoversAreTurnedOffOnANewHost_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("continuousEngaged");
        QTest::addColumn<bool>("secondaryRunning");
        QTest::addColumn<bool>("secondaryCapturing");
        QTest::addColumn<bool>("turnedOff");
        // Two modes with four situations each give eight rows.
        for (const QString &mode : {u"keyboard"_s, u"wake_word"_s}) {
            const QByteArray tag = mode.toLatin1() + ", ";
            QTest::newRow(tag + "nothing left over") << mode << false << false << false << false;
            QTest::newRow(tag + "always-on still engaged") << mode << true << false << false << true;
            QTest::newRow(tag + "secondary stream running") << mode << false << true << false << true;
            QTest::newRow(tag + "secondary stream capturing") << mode << false << false << true << true;
        }
    }
    void leftoversAreTurnedOffOnANewHost()
    {
        QFETCH(QString, mode);
        QFETCH(bool, continuousEngaged);
        QFETCH(bool, secondaryRunning);
        QFETCH(bool, secondaryCapturing);
        QFETCH(bool, turnedOff);

        RoutingWorld w;
        w.setGlobal(*alwaysListenModeFromRaw(mode));
        FrontmostDictationModeController &controller = w.build();
        controller.startAtLaunch();
        // Engages the coordinator directly, behind the controller's back and after the launch
        // route, so it counts as something left running.
        if (continuousEngaged)
            w.continuous.reevaluateMode();
        w.secondary.running = secondaryRunning;
        w.secondary.capturing = secondaryCapturing;
        // Forgets the calls made so far, including the reevaluateMode just above; the engaged and
        // running states remain.
        w.forget();

        w.workspace.bringToFront(browserID);
        // An activation takes effect only after the debounce time, so the manual clock is moved by
        // exactly that much.
        w.clock.advance(FrontmostDictationModeController::activationDebounceMs);
        QCOMPARE(rawValue(controller.effectiveMode()), mode);
        // The raw mode is written wake_word, while the reasons in the calls say wake-word.
        const QString road = mode == u"keyboard"_s ? u"keyboard"_s : u"wake-word"_s;
        QCOMPARE(w.continuous.calls,
                 turnedOff ? QStringList{u"hardDisable:effective route is "_s + road} : QStringList());
        // A leftover secondary stream is dealt with through the always-on coordinator's hard
        // disable; the controller does not stop the stream itself here.
        QVERIFY(w.secondary.stopReasons.isEmpty());
    }

    // Moving between applications of one mode runs the branch but logs no route commit; a mode
    // change through an activation does.
    void frontmostChangeLogsOnlyModeChanges()
    {
        RoutingWorld w;
        // Only the chat application has an override, so the editor and the browser share the
        // global mode.
        w.setOverride(chatID, u"always_on"_s);
        FrontmostDictationModeController &controller = w.build();
        controller.startAtLaunch();
        w.forget();

        w.workspace.bringToFront(browserID);
        w.clock.advance(FrontmostDictationModeController::activationDebounceMs);
        // The list holds exactly one release, so the keyboard branch ran once for the new host.
        QCOMPARE(w.ambient.leaseCalls, QStringList{u"release:background_wake_word:effective route is keyboard"_s});
        QVERIFY(w.withStep(u"dictation_mode_route"_s).isEmpty());

        w.workspace.bringToFront(chatID);
        w.clock.advance(FrontmostDictationModeController::activationDebounceMs);
        QCOMPARE(controller.effectiveMode(), AlwaysListenMode::AlwaysOn);
        const auto routed = w.withStep(u"dictation_mode_route"_s);
        QCOMPARE(routed.size(), 1);
        // The commit is logged for the application that has come to the front, and the payload
        // keeps the mode that was in force before it.
        QCOMPARE(routed.first().host, chatID);
        QCOMPARE(routed.first().payload.value(u"reason"_s).toString(), u"frontmost app changed"_s);
        QCOMPARE(routed.first().payload.value(u"previous_effective_mode"_s).toString(), u"keyboard"_s);
    }

    // A deferral for missing permissions re-routes once per missing set; the snapshot that shows
    // them granted forces a full apply on an unchanged host and mode.
    void permissionDeferralRecovers()
    {
        RoutingWorld w;
        w.setGlobal(AlwaysListenMode::WakeWord);
        FrontmostDictationModeController &controller = w.build();
        controller.startAtLaunch();
        // Without this the check further down that the road was turned off would prove nothing.
        QVERIFY(w.wakeWord.engaged);
        w.forget();

        w.probe.microphone = PermissionProbe::MicrophoneAuthorization::Denied;
        w.permissions.forceRefresh();
        RoutingWorld::settle();
        // A second snapshot with the same permission missing; the single reroute counted below
        // shows that it was not acted on again.
        w.permissions.forceRefresh();
        RoutingWorld::settle();
        QCOMPARE(w.withStep(u"required_permissions_missing_reroute"_s).size(), 1);
        const auto deferred = w.withStep(u"dictation_mode_route_deferred_missing_permission"_s);
        QCOMPARE(deferred.size(), 1);
        QCOMPARE(deferred.first().payload.value(u"missing"_s).toString(), u"microphone"_s);
        QVERIFY(!w.wakeWord.engaged);
        // The mode is kept during the deferral. When the permission returns, host and mode are
        // therefore unchanged, and a plain comparison would skip the route.
        QCOMPARE(controller.effectiveMode(), AlwaysListenMode::WakeWord);

        w.forget();
        w.probe.microphone = PermissionProbe::MicrophoneAuthorization::Authorized;
        w.permissions.forceRefresh();
        RoutingWorld::settle();
        QCOMPARE(w.withStep(u"required_permissions_grant_reapply_routing"_s).size(), 1);
        const auto routed = w.withStep(u"dictation_mode_route"_s);
        QCOMPARE(routed.size(), 1);
        // The reason shows that the grant caused this route, not an activation or a mode change.
        QCOMPARE(routed.first().payload.value(u"reason"_s).toString(), u"required_permissions_granted"_s);
        QVERIFY(w.wakeWord.engaged);
        // Granted and routed: later snapshots change nothing.
        w.forget();
        w.permissions.forceRefresh();
        RoutingWorld::settle();
        // Not even a no-op is logged, so the snapshot did not reach the routing step.
        QVERIFY(w.log.steps().isEmpty());
    }

    void launchDefersWithoutRoutingWhenPermissionsAreMissing()
    {
        RoutingWorld w;
        w.setGlobal(AlwaysListenMode::WakeWord);
        w.probe.speech = PermissionProbe::SpeechAuthorization::Denied;
        w.probe.microphone = PermissionProbe::MicrophoneAuthorization::Denied;
        // Refreshed before the controller is built, so the missing permissions are known when it
        // launches.
        w.permissions.forceRefresh();
        FrontmostDictationModeController &controller = w.build();
        controller.startAtLaunch();
        const auto deferred = w.withStep(u"dictation_mode_start_deferred_missing_permission"_s);
        QCOMPARE(deferred.size(), 1);
        // The missing permissions are joined by a comma with the microphone first, although the
        // test denies speech first.
        QCOMPARE(deferred.first().payload.value(u"missing"_s).toString(), u"microphone,speechRecognition"_s);
        QCOMPARE(deferred.first().payload.value(u"host"_s).toString(), editorID);
        // The infrastructure runs although nothing was routed. The wake-word coordinator was not
        // called, not even to disable it.
        QVERIFY(controller.routingInfrastructureStarted());
        QVERIFY(w.wakeWord.calls.isEmpty());
        QCOMPARE(controller.effectiveMode(), AlwaysListenMode::WakeWord);
    }

    // The wake-word road waits for an always-on utterance to be handed off: its lease is
    // reserved at once, the coordinator enabled once the hand-off ends; a route change in
    // between cancels the pending start.
    void wakeWordWaitsForTheAlwaysOnHandoff()
    {
        RoutingWorld w;
        w.setOverride(chatID, u"wake_word"_s);
        FrontmostDictationModeController &controller = w.build();
        controller.startAtLaunch();
        // Set after the launch, so the launch itself routes the editor normally and only the move
        // to the chat application meets a busy coordinator.
        w.continuous.busy = true;
        w.forget();

        w.workspace.bringToFront(chatID);
        w.clock.advance(FrontmostDictationModeController::activationDebounceMs);
        // The reservation is visible before the coordinator starts, so the microphone claim is
        // already held during the hand-off.
        QCOMPARE(w.ambient.activeLeases(), QList<AmbientLease>{AmbientLease::backgroundWakeWord});
        QCOMPARE(w.wakeWord.calls, QStringList{u"disable"_s});
        // A full second passes with the hand-off still going on: the start depends on the
        // coordinator being free and not on a time limit.
        w.clock.advance(1000);
        QVERIFY(!w.wakeWord.engaged);

        w.continuous.busy = false;
        // One poll after the coordinator becomes free is enough for the start.
        w.clock.advance(FrontmostDictationModeController::deferredWakeWordPollMs);
        QVERIFY(w.wakeWord.engaged);
        const auto enabled = w.withStep(u"wake_word_deferred_enable_after_continuous_capture"_s);
        QCOMPARE(enabled.size(), 1);
        // The log names the host and the reason of the route that asked for the start, not those
        // of the poll that carried it out.
        QCOMPARE(enabled.first().payload.value(u"original_host"_s).toString(), chatID);
        QCOMPARE(enabled.first().payload.value(u"reason"_s).toString(), u"frontmost app changed"_s);
        QCOMPARE(w.continuous.calls.last(),
                 u"hardDisable:deferred wake-word enable after continuous capture ended"_s);

        // Again, but the user moves to a keyboard application before the hand-off ends.
        w.wakeWord.disable();
        // Back to a keyboard application first, so that the next move to the chat application is a
        // change of mode again.
        w.workspace.bringToFront(editorID);
        w.clock.advance(FrontmostDictationModeController::activationDebounceMs);
        // Busy has to be set before the chat application comes to the front, or the road would be
        // enabled at once.
        w.continuous.busy = true;
        w.workspace.bringToFront(chatID);
        w.clock.advance(FrontmostDictationModeController::activationDebounceMs);
        w.workspace.bringToFront(editorID);
        w.clock.advance(FrontmostDictationModeController::activationDebounceMs);
        w.continuous.busy = false;
        // Emptied after the last route, so only a start that outlived its cancellation could
        // appear in the list.
        w.wakeWord.calls.clear();
        w.clock.advance(1000);
        QVERIFY(w.wakeWord.calls.isEmpty());
        QVERIFY(!w.wakeWord.engaged);
        // The reserved lease must go together with the pending start, or it would stay held with
        // no road using it.
        QVERIFY(w.ambient.activeLeases().isEmpty());
    }

    // Background capture suspended for a Bluetooth input when the hand-off ends: the wake-word
    // road stays off and the log says why.
    void deferredWakeWordStartHonoursTheBluetoothSuspension()
    {
        RoutingWorld w;
        w.setGlobal(AlwaysListenMode::WakeWord);
        // Busy before the launch, so the launch route itself leaves the wake-word start pending.
        w.continuous.busy = true;
        FrontmostDictationModeController &controller = w.build();
        controller.startAtLaunch();
        // The setting and the headset change while the start is pending, so the suspension has to
        // be checked when the start comes due and not only when it was planned.
        w.settings.set(AudioSafetySettings::forceSuspendBackgroundAmbientOnBluetooth, true);
        w.audio.hardware.setDefaultInput(w.audio.headset);
        w.devices.refresh();
        w.continuous.busy = false;
        w.clock.advance(FrontmostDictationModeController::deferredWakeWordPollMs);
        const auto skipped = w.withStep(u"wake_word_deferred_enable_background_ambient_suspended"_s);
        QCOMPARE(skipped.size(), 1);
        // The log also records the input's kind, so the entry explains the skipped start by
        // itself.
        QCOMPARE(skipped.first().payload.value(u"input_is_bluetooth"_s), QVariant(true));
        QVERIFY(!w.wakeWord.engaged);
        QVERIFY(controller.isBackgroundAmbientSafetySuspended());
    }

    // A permission deferral, a pause or termination while the wake-word start waits for the
    // hand-off cancels it: when the capture drains nothing starts, nothing is logged, no lease stays.
    void pendingWakeWordStartIsCancelled_data()
    {
        // The text selects the branch in the test body; a text it does not know ends up as
        // termination.
        QTest::addColumn<QString>("by");
        QTest::newRow("a permission deferral") << u"permission"_s;
        QTest::newRow("a pause") << u"pause"_s;
        QTest::newRow("termination") << u"shutdown"_s;
    }
    void pendingWakeWordStartIsCancelled()
    {
        QFETCH(QString, by);
        RoutingWorld w;
        w.setGlobal(AlwaysListenMode::WakeWord);
        w.continuous.busy = true;
        FrontmostDictationModeController &controller = w.build();
        controller.startAtLaunch();
        // Confirms that the start is pending and its lease reserved, so there is something to
        // cancel.
        QCOMPARE(w.ambient.activeLeases(), QList<AmbientLease>{AmbientLease::backgroundWakeWord});
        w.forget();

        if (by == u"permission"_s) {
            w.probe.microphone = PermissionProbe::MicrophoneAuthorization::Denied;
            w.permissions.forceRefresh();
            RoutingWorld::settle();
            // Confirms that the deferral has taken place before the coordinator becomes free.
            QCOMPARE(w.withStep(u"dictation_mode_route_deferred_missing_permission"_s).size(), 1);
        } else if (by == u"pause"_s) {
            controller.pauseHandsFree();
        } else {
            controller.shutdownForAppTermination();
        }
        w.continuous.busy = false;
        // Ten poll intervals pass, so a start that was not cancelled would have had several
        // chances to run.
        w.clock.advance(10 * FrontmostDictationModeController::deferredWakeWordPollMs);
        // Looks for enable alone, because the cancelling step may itself have called the
        // coordinator to disable it.
        QVERIFY(!w.wakeWord.calls.contains(u"enable"_s));
        QVERIFY(!w.wakeWord.engaged);
        for (const QString &step : w.log.steps())
            QVERIFY2(!step.startsWith(u"wake_word_deferred_enable"_s), qPrintable(step));
        QVERIFY(w.ambient.activeLeases().isEmpty());
    }

    // Always-on while the wake-word road was engaged leaves the lease to that road's own disable.
    void alwaysOnAfterWakeWordLeavesTheLeaseToItsCoordinator()
    {
        RoutingWorld w;
        w.setGlobal(AlwaysListenMode::WakeWord);
        FrontmostDictationModeController &controller = w.build();
        controller.startAtLaunch();
        // The verifier reports an enrolled voice before the switch. The routes to always-on made
        // through reevaluate in the other tests do without it.
        w.verifier.setEnrolled(true);
        w.forget();
        QVERIFY(controller.switchMode(AlwaysListenMode::AlwaysOn));
        QCOMPARE(w.wakeWord.calls, QStringList{u"disable"_s});
        // The new lease is taken before the old one is released. The release carries the
        // coordinator's own reason, where routing from keyboard gives the reason that the route is
        // always-on. The outer parentheses keep the commas of the braces from splitting the
        // macro's arguments.
        QCOMPARE(w.ambient.leaseCalls, (QStringList{u"acquire:background_always_on:always-on engaged"_s,
                                                    u"release:background_wake_word:wake-word disengaged"_s}));
        QCOMPARE(w.continuous.calls, QStringList{u"reevaluateMode"_s});
        QCOMPARE(w.withStep(u"wake_word_route_apply_begin"_s).size(), 1);
    }

    // Termination turns every road off, the secondary stream included, and keeps the pause as
    // stored; nothing routes afterwards.
    void shutdownStopsEverything()
    {
        RoutingWorld w;
        w.setGlobal(AlwaysListenMode::WakeWord);
        FrontmostDictationModeController &controller = w.build();
        controller.startAtLaunch();
        // The stream is made to run first, so that termination has something to stop.
        w.secondary.running = true;
        w.forget();
        controller.shutdownForAppTermination();
        QCOMPARE(w.secondary.stopReasons, QStringList{u"app terminating"_s});
        // Termination uses masterDisable, the same call as a pause, instead of the hardDisable
        // used between modes.
        QCOMPARE(w.continuous.calls, QStringList{u"masterDisable"_s});
        QVERIFY(!w.wakeWord.engaged);
        QVERIFY(w.ambient.activeLeases().isEmpty());
        QVERIFY(!controller.routingInfrastructureStarted());
        // The setting was not written at all, so ending the program is not remembered as a pause
        // made by the user.
        QVERIFY(!w.settings.isSet(RoutingSettings::handsFreeMasterEnabled));
        const auto disabled = w.withStep(u"dictation_mode_disable"_s);
        QCOMPARE(disabled.size(), 1);
        // The entry keeps the stored global mode, which shutting down does not change.
        QCOMPARE(disabled.first().payload.value(u"global_mode"_s).toString(), u"wake_word"_s);
        w.forget();
        // The workspace still reports an activation after the shutdown; the empty log shows that
        // the controller no longer reacts to it.
        w.workspace.bringToFront(browserID);
        w.clock.advance(1000);
        QVERIFY(w.log.steps().isEmpty());
    }
};

// The doubles stand in for the desktop, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestDictationModeRouting)
#include "tst_dictation_mode_routing.moc"
