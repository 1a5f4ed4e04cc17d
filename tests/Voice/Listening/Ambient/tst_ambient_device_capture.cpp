// The ambient listener's hardware-layer source on the scripted device layer and the manual clock:
// the device it binds while a headset plays, the waits and retries of its start, the check and the
// liveness watchdog, rebinds and the discontinuities they announce, the dead headset's fallback and
// reclaims, the headset probe during an utterance, and the return of the headset's output.
#include "AmbientRig.h"

#include "Health/GlobalListenMode.h"
#include "Voice/Listening/Ambient/OwnEngineStart.h"
#include "support/ScriptedOutputMonitor.h"

#include <algorithm>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// Rig on which the tests of this class run, apart from the pure output check at the end. It adds a
// scripted starting point (built-in and USB microphones that can deliver, a headset in stereo) and
// helpers that change the route, feed samples and move the manual clock. Scripted state does not
// reach the listener by itself: routes need a refresh or a signal, samples need pump(), and timers
// need clock.advance().
struct DeviceCaptureRig : AmbientRig {
    DeviceCaptureRig()
        : AmbientRig(true)
    {
        // The two microphones differ in channel count, 2 against 1, so a listener that reports one
        // channel for both is reporting converted audio and not the device's own layout.
        hardware.setStreamFormat(builtInMic, AudioStreamFormat{48000, 2});
        hardware.setStreamFormat(usbMic, AudioStreamFormat{48000, 1});
        // The headset plays music: its stereo profile, its microphone closed.
        hardware.updateDevice(headset, [](ScriptedAudioHardware::Device &device) {
            device.profile = BluetoothProfile::highQuality;
            device.rate = 48000;
        });
    }
    // Changes the default output and then refreshes, so that the device model sees the new route
    // before a test starts or moves the capture. The default input is left as it was.
    void headsetIsOutput()
    {
        hardware.setDefaultOutput(headset);
        devices.refresh();
    }
    // Sets the input first and leaves the refresh to headsetIsOutput(), so both defaults become
    // visible in a single refresh and no state with half of the route is seen.
    void headsetIsInputAndOutput()
    {
        hardware.setDefaultInput(headset);
        headsetIsOutput();
    }
    // Without a format the headset counts as present but not yet able to deliver, which is what
    // the start waits and the re-claims look at. This can be switched in the middle of a test and
    // needs no refresh.
    void headsetMicHasFormat(bool has)
    {
        hardware.setStreamFormat(headset, has ? std::optional(AudioStreamFormat{16000, 1}) : std::nullopt);
    }
    // 0.2 s of `value` on every channel of `device` (at least one chunk past the resampler's
    // latency), drained by the capture.
    void speak(AudioDeviceID device, float value = 0.1f)
    {
        const auto facts = hardware.device(device);
        // A device without input channels still gets a one-channel buffer, so the sample count
        // below does not become zero. For the built-in microphone at 48000 Hz and 2 channels the
        // buffer holds 48000 / 5 * 2 = 19200 samples.
        const quint32 channels = std::max<quint32>(facts.inputChannels, 1);
        hardware.pushCycle(device, QList<float>(qsizetype(facts.rate / 5) * channels, value), channels);
        clock.advance(25);
        pump();
    }
    // `ms` of time in 100 ms steps, `device` speaking in each (none: silence everywhere).
    void runFor(qint64 ms, std::optional<AudioDeviceID> device = std::nullopt, float value = 0.1f)
    {
        // The time is rounded up to whole steps: 250 would run 300 ms. With a device, speak()
        // already advances 25 ms, so the remaining 75 ms complete the step of 100. Each such step
        // delivers 0.2 s of samples in 0.1 s of clock time, so sample counts must not be read as
        // elapsed time.
        for (qint64 done = 0; done < ms; done += 100) {
            if (device)
                speak(*device, value);
            clock.advance(device ? 75 : 100);
            pump();
        }
    }
    // Always on, capturing the headset that is input and output, which says something.
    void captureTheHeadset()
    {
        // Mode, route and format are all in place before start(), because the start picks its
        // device from them. With the format present it binds the headset without a wait, and
        // speak() gives the stream a last moment of sound from which a stall can be measured.
        GlobalListenMode::setCurrent(settings, AlwaysListenMode::AlwaysOn);
        headsetIsInputAndOutput();
        headsetMicHasFormat(true);
        listener.start(0, false);
        speak(headset);
    }
    // The same headset then says nothing: its stall is found within the 20 s that follow.
    void captureTheHeadsetUntilItStalls()
    {
        captureTheHeadset();
        // One jump with no samples pushed on any device. Callers continue after the fallback, so
        // the built-in microphone is expected to be bound when this returns.
        clock.advance(20000);
    }
    // Lets format probes answered on the workers reach their waits.
    static void settle() { QTest::qWait(40); }
    // Collects one payload value from each log entry of the step, in log order. Comparing the
    // result with a whole list therefore checks the number of entries as well as their values. An
    // entry without the key adds an invalid QVariant and does not shorten the list.
    [[nodiscard]] QVariantList values(const QString &step, const QString &key) const
    {
        QVariantList found;
        for (const auto &entry : withStep(step))
            found.append(entry.payload.value(key));
        return found;
    }
    // Tells the listener's own engine apart from the hardware-layer capture: the start stages hold
    // "created" once an engine start has begun. It stays true afterwards, so a negative check has
    // to come before any step that may open the engine.
    [[nodiscard]] bool engineStartBegan() const { return startStages().contains(u"created"_s); }
};
}

// Qt Test calls each private slot as a test, once per row of the slot with the same name and the
// suffix _data. Rigs are local to the slot, so rows and tests share no device, clock or log state.
// QCOMPARE and QVERIFY return from the slot on failure, which is why later checks can build on
// earlier ones.
class AmbientDeviceCaptureTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rows reach the built-in microphone in two ways: by an explicit selection with the
    // headset as output alone, and by the wake word mode overriding a headset that is also the
    // default input.
    void whileAHeadsetPlaysTheBuiltInMicrophoneIsCaptured_data()
    {
        QTest::addColumn<bool>("selectBuiltIn");
        QTest::addColumn<bool>("wakeWord");
        QTest::newRow("built-in selected, always on") << true << false;
        QTest::newRow("wake word, nothing selected, headset is the default input") << false << true;
    }
    void whileAHeadsetPlaysTheBuiltInMicrophoneIsCaptured()
    {
        QFETCH(bool, selectBuiltIn);
        QFETCH(bool, wakeWord);
        DeviceCaptureRig rig;
        GlobalListenMode::setCurrent(rig.settings, wakeWord ? AlwaysListenMode::WakeWord : AlwaysListenMode::AlwaysOn);
        if (selectBuiltIn) {
            rig.devices.select(rig.uid(rig.builtInMic), true);
            rig.headsetIsOutput();
        } else {
            rig.headsetIsInputAndOutput();
        }
        rig.listener.start(0, false);

        QCOMPARE(rig.listener.state().kind(), AmbientListenerState::Kind::listening);
        QVERIFY(rig.listener.isUsingSourceCapture());
        QCOMPARE(rig.sourceCapture.boundDeviceID(), rig.builtInMic);
        // The built-in microphone was scripted at 48000 Hz with 2 channels, so 16000 Hz and one
        // channel are the format after conversion, which is what consumers of the listener get.
        QCOMPARE(rig.listener.sampleRate(), 16000.0);
        QCOMPARE(rig.listener.inputChannelCount(), 1);
        QCOMPARE(rig.listener.activeMicrophoneLabel(), u"Built-in Audio Microphone/HAL"_s);
        // The headset was never asked to leave its stereo profile, and no engine was opened.
        QCOMPARE(rig.hardware.profileSwitches(), 0);
        QVERIFY(!rig.engineStartBegan());

        rig.speak(rig.builtInMic);
        QVERIFY(rig.listener.audioBufferSequence() > 0);
        // The check is timed from the start, and speak() has already moved the clock by 25 ms, so
        // this advance surely reaches it. The frames pushed before make it log the ok step;
        // without them it would bar the source.
        rig.clock.advance(SourceStreamWatch::selfVerifyDelayMs);
        QCOMPARE(rig.count(u"ambient_builtin_mic_self_verify_ok"_s), 1);

        rig.listener.stop();
        QCOMPARE(rig.listener.activeMicrophoneLabel(), u"idle"_s);
        QVERIFY(!rig.sourceCapture.isRunning());
    }

    void withoutAnyInputTheSourceIsBarredUntilTheNextStop()
    {
        DeviceCaptureRig rig;
        for (const AudioDeviceID id : {rig.builtInMic, rig.usbMic, rig.headset})
            rig.hardware.removeDevice(id);
        // The speaker has no input channel. It keeps a Bluetooth output on the route, so the
        // hardware-layer path is still chosen, and then finds nothing to capture.
        const AudioDeviceID speaker = rig.hardware.addDevice(
            {u"bluez_sink.CC_DD.a2dp_sink"_s, u"Boom Speaker"_s, AudioTransport::bluetooth, 48000, 0, 2});
        rig.hardware.setDefaultOutput(speaker);
        // The lookup of the built-in microphone is cached. It has to be dropped once the devices
        // are removed, or the start could still be handed an ID that no longer exists.
        rig.queries.invalidateBuiltInInputDeviceCache();
        rig.devices.refresh();

        rig.listener.start(0, false);
        QCOMPARE(rig.listener.state(), AmbientListenerState::error(u"No audio input device"_s));
        QVERIFY(rig.listener.sourceCapture().isSuppressed());
        QCOMPARE(rig.listeningWrites.last(), false);

        // The next start takes the own engine instead of the hardware layer.
        rig.listener.start(0, false);
        // The count is still the one from the first start: the second start did not ask the
        // hardware layer again, because the source was suppressed. The stop at the end lifts that,
        // so a later start may try the hardware layer once more.
        QCOMPARE(rig.count(u"ambient_hal_no_device"_s), 1);
        QVERIFY(rig.engineStartBegan());
        rig.listener.stop();
        QVERIFY(!rig.listener.sourceCapture().isSuppressed());
    }

    // The headset's microphone goes while its output plays on and no other microphone is there to
    // bind: capture starts again at once on the default input, not after the stall watchdog.
    void aMicrophoneThatGoesWithNothingToBindRestartsAtOnce()
    {
        DeviceCaptureRig rig;
        for (const AudioDeviceID id : {rig.builtInMic, rig.usbMic})
            rig.hardware.removeDevice(id);
        // The output is a device of its own here, so removing the headset's microphone leaves the
        // Bluetooth output in place. That keeps the route on the hardware-layer path, where the
        // missing target has to be handled.
        const AudioDeviceID speaker = rig.hardware.addDevice(
            {u"bluez_sink.AA_BB.a2dp_sink"_s, u"WH-1000XM4"_s, AudioTransport::bluetooth, 48000, 0, 2});
        rig.hardware.setDefaultInput(rig.headset);
        rig.hardware.setDefaultOutput(speaker);
        rig.headsetMicHasFormat(true);
        rig.queries.invalidateBuiltInInputDeviceCache();
        rig.devices.refresh();
        rig.listener.start(0, false);
        QVERIFY(rig.listener.isUsingSourceCapture());
        QCOMPARE(rig.sourceCapture.boundDeviceID(), rig.headset);
        rig.speak(rig.headset);

        rig.hardware.removeDevice(rig.headset);
        // ID 0 stands for no default input. With the other two microphones removed earlier,
        // neither a default nor a built-in device is left when the topology change is handled.
        rig.hardware.setDefaultInput(0);
        rig.hardware.fireTopology();
        rig.pump();
        QCOMPARE(rig.count(u"ambient_hal_device_gone_no_target"_s), 1);
        QVERIFY(!rig.listener.isUsingSourceCapture());
        // The logged reason joins two parts: why the capture was given up, and in brackets the
        // change that led to it. The reconcile asked of the ladder carries the first part alone.
        QVERIFY(rig.values(u"ambient_builtin_mic_stopped"_s, u"reason"_s)
                    .contains(u"device_disappeared_no_fallback (device_disappeared)"_s));
        QVERIFY(rig.ladderCalls.contains(u"reconcile:device_disappeared_no_fallback"_s));
        // No time has passed: the engine is already opening on the default input.
        QVERIFY(rig.engineStartBegan());
    }

    // Once nothing on the route is Bluetooth, only the headset going away stops the capture here;
    // any other change leaves it to the lease controller's reconcile of the same change, so the
    // listener is not torn down twice.
    void aRouteThatLeavesBluetooth_data()
    {
        // The rows differ in whether the headset device still exists after the output has moved to
        // the speakers. In both the capture is on the built-in microphone, so the bound device
        // itself never disappears.
        QTest::addColumn<bool>("headsetRemoved");
        QTest::newRow("the output moves to the speakers") << false;
        QTest::newRow("the headset is switched off") << true;
    }
    void aRouteThatLeavesBluetooth()
    {
        QFETCH(bool, headsetRemoved);
        DeviceCaptureRig rig;
        GlobalListenMode::setCurrent(rig.settings, AlwaysListenMode::AlwaysOn);
        rig.headsetIsOutput();
        rig.listener.start(0, false);
        QCOMPARE(rig.sourceCapture.boundDeviceID(), rig.builtInMic);
        rig.runFor(4000, rig.builtInMic);
        // Taken before the change, so that an equal count afterwards proves the stream was neither
        // stopped nor reopened. The bound device ID alone would look the same after a restart.
        const int startsBefore = rig.hardware.startedCaptures(rig.builtInMic);

        // The device is removed before the topology is announced, so the handler sees the missing
        // headset and the new output together.
        if (headsetRemoved)
            rig.hardware.removeDevice(rig.headset);
        rig.hardware.setDefaultOutput(rig.speakers);
        rig.hardware.fireTopology();
        rig.pump();
        // The change names the built-in microphone on both sides: the input did not move. Waiting
        // out the debounce afterwards matters for the row without removal, since a late rebind or
        // stop would otherwise come after the checks and go unnoticed.
        Q_EMIT rig.devices.routeChanged(RouteChange{1, rig.uid(rig.builtInMic), rig.uid(rig.builtInMic)});
        rig.pump();
        rig.clock.advance(PulseSourceCapture::routeChangeDebounceMs);
        rig.pump();

        QCOMPARE(rig.listener.isUsingSourceCapture(), !headsetRemoved);
        QCOMPARE(rig.ladderCalls.contains(u"reconcile:hal_device_disappeared"_s), headsetRemoved);
        if (headsetRemoved) {
            // Comparing the whole list shows that there was exactly one stop, although both the
            // topology change and the route change were delivered.
            QCOMPARE(rig.values(u"ambient_builtin_mic_stopped"_s, u"reason"_s),
                     QVariantList{u"bt device disappeared (device_disappeared)"_s});
            QVERIFY(!rig.sourceCapture.isRunning());
            return;
        }
        QVERIFY(rig.values(u"ambient_builtin_mic_stopped"_s, u"reason"_s).isEmpty());
        QCOMPARE(rig.hardware.startedCaptures(rig.builtInMic), startsBefore);
        QVERIFY(!rig.engineStartBegan());
        // A state of listening could remain over a dead stream, so the sequence number is taken
        // and has to grow with new samples.
        const quint64 heard = rig.listener.audioBufferSequence();
        rig.speak(rig.builtInMic);
        QCOMPARE(rig.listener.state().kind(), AmbientListenerState::Kind::listening);
        QVERIFY(rig.listener.audioBufferSequence() > heard);
    }

    // A headset found dead moments ago that the route picks again gives way to the built-in
    // microphone, also when the capture is still on that headset; past the window it is taken again.
    void aHeadsetFoundDeadIsReplacedByTheBuiltInMicrophone_data()
    {
        // The reasons enter through the same route handling, with force off. Avoiding a dead
        // headset therefore must not depend on which cause asked, and the logged skip has to carry
        // that cause.
        QTest::addColumn<QString>("reason");
        QTest::newRow("a wake") << u"system_wake"_s;
        QTest::newRow("a manual restart") << u"manual_restart"_s;
        QTest::newRow("the headset's stream came up") << u"hfp_ready"_s;
    }
    void aHeadsetFoundDeadIsReplacedByTheBuiltInMicrophone()
    {
        QFETCH(QString, reason);
        DeviceCaptureRig rig;
        rig.captureTheHeadset();
        QCOMPARE(rig.sourceCapture.boundDeviceID(), rig.headset);
        // The probe of an utterance found the headset dead while the capture stayed on it.
        rig.listener.sourceCapture().markHeadsetDead(rig.uid(rig.headset));

        rig.listener.sourceCapture().handleRouteChange(reason, false);
        rig.pump();
        QCOMPARE(rig.sourceCapture.boundDeviceID(), rig.builtInMic);
        const auto skips = rig.withStep(u"ambient_hal_dead_headset_skip"_s);
        QCOMPARE(skips.size(), 1);
        QCOMPARE(skips.first().payload.value(u"dead_headset_uid"_s).toString(), rig.uid(rig.headset));
        QCOMPARE(skips.first().payload.value(u"reason"_s).toString(), reason);

        // The built-in microphone speaks throughout, so the liveness watchdog has nothing to
        // report and the passing of the window is the one thing that changes. The same call with
        // the same reason then picks the headset again.
        rig.runFor(DeadHeadsetWatch::deadHeadsetAvoidMs, rig.builtInMic);
        rig.listener.sourceCapture().handleRouteChange(reason, false);
        rig.pump();
        QCOMPARE(rig.sourceCapture.boundDeviceID(), rig.headset);
    }

    // A burst of route changes moves the hardware-layer capture once, 0.2 s after the last.
    void aBurstOfRouteChangesRebindsOnceAfterItSettles()
    {
        DeviceCaptureRig rig;
        GlobalListenMode::setCurrent(rig.settings, AlwaysListenMode::AlwaysOn);
        rig.headsetIsOutput();
        rig.listener.start(0, false);
        QCOMPARE(rig.sourceCapture.boundDeviceID(), rig.builtInMic);
        rig.runFor(4000, rig.builtInMic);

        rig.hardware.setDefaultInput(rig.usbMic);
        rig.hardware.setStreamFormat(rig.usbMic, AudioStreamFormat{48000, 1});
        const RouteChange change{1, rig.uid(rig.builtInMic), rig.uid(rig.usbMic)};
        // The changes are sent at 0, 50 and 100 ms, and the loop ends at 150. Advancing 149 gives
        // 299, which is 199 ms after the last change, and 1 more makes the 200. A delay counted
        // from the first change would already have moved the capture at 200 and fail the first
        // comparison.
        for (int i = 0; i < 3; ++i) {
            Q_EMIT rig.devices.routeChanged(change);
            rig.pump();
            rig.clock.advance(50);
        }
        rig.clock.advance(149);
        QCOMPARE(rig.sourceCapture.boundDeviceID(), rig.builtInMic);
        rig.clock.advance(1);
        QCOMPARE(rig.sourceCapture.boundDeviceID(), rig.usbMic);
        // A list with a single entry: the three changes were merged into one rebind, and its
        // reason is the plain route change.
        QCOMPARE(rig.values(u"ambient_hal_rebound"_s, u"reason"_s), QVariantList{u"route_changed"_s});
    }

    // Rebinds closer than the spacing wait for it only when nothing forces them: a manual restart,
    // a wake or a liveness stall moves the capture at once, also right after another move.
    void aRebindSoonAfterAnotherWaitsUnlessForced_data()
    {
        // Three reasons move the capture at once by their name although force is false. The last
        // row has a reason that means nothing special and gets the same effect from the flag. Only
        // the plain route change has to wait.
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("force");
        QTest::addColumn<bool>("atOnce");
        QTest::newRow("route changed") << u"route_changed"_s << false << false;
        QTest::newRow("manual restart") << u"manual_restart"_s << false << true;
        QTest::newRow("system wake") << u"system_wake"_s << false << true;
        QTest::newRow("audio liveness") << u"audio_liveness"_s << false << true;
        QTest::newRow("forced by its caller") << u"DevicePin.changed"_s << true << true;
    }
    void aRebindSoonAfterAnotherWaitsUnlessForced()
    {
        QFETCH(QString, reason);
        QFETCH(bool, force);
        QFETCH(bool, atOnce);
        DeviceCaptureRig rig;
        GlobalListenMode::setCurrent(rig.settings, AlwaysListenMode::AlwaysOn);
        rig.headsetIsOutput();
        rig.hardware.setDefaultInput(rig.usbMic);
        rig.listener.start(0, false);
        rig.runFor(1000, rig.usbMic);
        // The first move exists to start the spacing. The second request then asks to go back to
        // the USB microphone, so a move that happens is visible in the bound device.
        rig.hardware.setDefaultInput(rig.builtInMic);
        rig.listener.sourceCapture().handleRouteChange(u"route_changed"_s, false);
        rig.pump();
        QCOMPARE(rig.sourceCapture.boundDeviceID(), rig.builtInMic);

        // Past the echo of that move, inside the spacing that follows it.
        rig.runFor(2000, rig.builtInMic);
        rig.hardware.setDefaultInput(rig.usbMic);
        rig.listener.sourceCapture().handleRouteChange(reason, force);
        rig.pump();
        if (atOnce) {
            QCOMPARE(rig.sourceCapture.boundDeviceID(), rig.usbMic);
            return;
        }
        QCOMPARE(rig.sourceCapture.boundDeviceID(), rig.builtInMic);
        // The wait runs in full from the request and not from the earlier move: 2000 ms have
        // already gone by since that move, and the capture still stays where it is until
        // rebindSpacingMs after the request.
        rig.clock.advance(PulseSourceCapture::rebindSpacingMs - 1);
        QCOMPARE(rig.sourceCapture.boundDeviceID(), rig.builtInMic);
        rig.clock.advance(1);
        QCOMPARE(rig.sourceCapture.boundDeviceID(), rig.usbMic);
        // A postponed move logs its reason with the suffix _deferred, here route_changed_deferred,
        // so the log tells it from one made at once.
        QVERIFY(rig.values(u"ambient_hal_rebound"_s, u"reason"_s).contains(reason + u"_deferred"_s));
    }

    // After a dead headset's fallback, only that headset's microphone coming up takes capture back.
    void onlyTheDeadHeadsetsReturnRetriesIt()
    {
        DeviceCaptureRig rig;
        // The fallback comes from a real stall, not from a mark set by hand, so the dead headset's
        // UID and the pending timed re-claim are both in place, as they would be after a failure
        // in use.
        rig.captureTheHeadsetUntilItStalls();
        QCOMPARE(rig.sourceCapture.boundDeviceID(), rig.builtInMic);
        QCOMPARE(rig.listener.sourceCapture().recentlyDeadHeadsetUID(), rig.uid(rig.headset));
        // Past the anti-oscillation window, before the first timed re-claim.
        rig.runFor(7000, rig.builtInMic);

        // A stream of a different Bluetooth microphone comes up first. It must not count as the
        // dead headset's return, so neither the retry step nor the bound device may change.
        Q_EMIT rig.devices.inputStreamReady(u"bluez_source.EE_FF"_s);
        rig.pump();
        QCOMPARE(rig.sourceCapture.boundDeviceID(), rig.builtInMic);
        QCOMPARE(rig.count(u"ambient_hal_dead_headset_retry"_s), 0);

        Q_EMIT rig.devices.inputStreamReady(rig.uid(rig.headset));
        rig.pump();
        QCOMPARE(rig.count(u"ambient_hal_dead_headset_retry"_s), 1);
        QCOMPARE(rig.sourceCapture.boundDeviceID(), rig.headset);
        // Taking the headset back clears the mark. If it stayed, the next route change would treat
        // the headset just bound as dead and leave it again.
        QVERIFY(!rig.listener.sourceCapture().recentlyDeadHeadsetUID());
    }

    void aJustConnectedHeadsetIsGivenTheRestOfItsSettlingTime()
    {
        DeviceCaptureRig rig;
        ScriptedAudioHardware::Device fresh{u"bluez_source.EE_FF"_s, u"Buds"_s, AudioTransport::bluetooth, 16000, 1, 2};
        // The new headset is already in its two-way profile and has a format, so the one thing
        // that can hold the start back is how recently it connected.
        fresh.profile = BluetoothProfile::headset;
        const AudioDeviceID buds = rig.hardware.addDevice(fresh);
        rig.hardware.setStreamFormat(buds, AudioStreamFormat{16000, 1});
        rig.hardware.setDefaultInput(buds);
        rig.hardware.setDefaultOutput(buds);
        rig.hardware.fireTopology();
        // The arrival is recorded by way of the event loop, so this waits in real time until it is
        // there. Advancing the manual clock earlier would leave the age of the connection
        // undefined.
        QVERIFY(QTest::qWaitFor([&] { return rig.devices.timeSinceDeviceArrival(u"bluez_source.EE_FF"_s).has_value(); }));
        rig.clock.advance(1000);

        rig.listener.start(0, false);
        // 1000 ms have passed since the arrival and 1500 remain, so the settling time is 2500 ms
        // in all. The start waits for the rest and not for the full time again. Meanwhile the
        // listener stays idle and opens no stream on the headset.
        QCOMPARE(rig.values(u"ambient_hal_bt_connect_quarantine_start"_s, u"remaining_ms"_s), QVariantList{qint64(1500)});
        QCOMPARE(rig.listener.state().kind(), AmbientListenerState::Kind::idle);
        QCOMPARE(rig.hardware.startedCaptures(buds), 0);

        rig.clock.advance(1499);
        QCOMPARE(rig.hardware.startedCaptures(buds), 0);
        rig.clock.advance(1);
        QCOMPARE(rig.listener.state().kind(), AmbientListenerState::Kind::listening);
        QCOMPARE(rig.sourceCapture.boundDeviceID(), buds);
    }

    void aHeadsetWithoutItsFormatIsWaitedFor_data()
    {
        // The value 0 in readyAtPoll means that the format never comes. The last two rows then
        // differ only in whether a lease wants audio, which decides between taking the own engine
        // and leaving the start to the leases.
        QTest::addColumn<int>("readyAtPoll");
        QTest::addColumn<bool>("leaseWantsAudio");
        QTest::newRow("format on the third poll") << 3 << true;
        QTest::newRow("never, a lease waits") << 0 << true;
        QTest::newRow("never, no lease") << 0 << false;
    }
    void aHeadsetWithoutItsFormatIsWaitedFor()
    {
        QFETCH(int, readyAtPoll);
        QFETCH(bool, leaseWantsAudio);
        DeviceCaptureRig rig;
        GlobalListenMode::setCurrent(rig.settings, AlwaysListenMode::AlwaysOn);
        rig.leasesWantAudio = leaseWantsAudio;
        rig.headsetIsInputAndOutput();
        rig.headsetMicHasFormat(false);

        rig.listener.start(0, false);
        QCOMPARE(rig.count(u"ambient_hal_start_waiting_for_hfp"_s), 1);
        QVERIFY(rig.listener.isStartInFlight());
        // Claiming the headset's microphone moved its card to the two-way profile.
        QCOMPARE(rig.hardware.bluetoothProfile(rig.headset), BluetoothProfile::headset);
        // Read after the start, so a probe made by the start itself does not count. In the row
        // without a lease the number must not grow at all during the polls that follow.
        const int readsAtStart = rig.hardware.streamFormatReads();
        // The 41 passes are an upper bound that outlasts the wait of 20000 ms; the loop ends early
        // once the listener is listening.
        for (int poll = 1; poll <= 41 && rig.listener.state().kind() != AmbientListenerState::Kind::listening; ++poll) {
            // For 3 the format appears in pass 2, before that pass moves the clock, so the
            // following poll can find it. For 0 the condition never holds, since poll + 1 is at
            // least 2.
            if (poll + 1 == readyAtPoll)
                rig.headsetMicHasFormat(true);
            // A probe is answered on a worker thread, so its result has to be delivered before the
            // clock triggers the next poll. Without this the whole wait could run out on the
            // manual clock with the first answer still under way.
            DeviceCaptureRig::settle();
            rig.clock.advance(PulseSourceCapture::hfpPollMs);
        }
        DeviceCaptureRig::settle();
        if (readyAtPoll) {
            QCOMPARE(rig.listener.state().kind(), AmbientListenerState::Kind::listening);
            QCOMPARE(rig.sourceCapture.boundDeviceID(), rig.headset);
            QVERIFY(!rig.listener.hfpStartAwaitingLease());
            return;
        }
        QVERIFY(!rig.listener.hfpStartAwaitingLease());
        if (!leaseWantsAudio) {
            // Nothing was probed, and the start is left to the leases.
            QCOMPARE(rig.hardware.streamFormatReads(), readsAtStart);
            QCOMPARE(rig.count(u"ambient_hal_hfp_timeout_deferred_no_lease"_s), 1);
            QVERIFY(!rig.engineStartBegan());
            return;
        }
        const auto timeout = rig.withStep(u"ambient_hal_start_hfp_timeout"_s);
        QCOMPARE(timeout.size(), 1);
        QCOMPARE(timeout.first().payload.value(u"elapsed_ms"_s).toLongLong(), qint64(20000));
        QVERIFY(rig.listener.sourceCapture().isSuppressed());
        QVERIFY(rig.engineStartBegan());
        // Giving up on the wait also treats the headset as dead: one re-claim is scheduled for it
        // while the own engine takes over.
        QCOMPARE(rig.values(u"ambient_hal_dead_headset_reclaim_scheduled"_s, u"headset_uid"_s),
                 QVariantList{rig.uid(rig.headset)});
    }

    void aFailingBuiltInStartIsRetriedTenTimesThenGivenUp()
    {
        DeviceCaptureRig rig;
        rig.devices.select(rig.uid(rig.builtInMic), true);
        rig.headsetIsOutput();
        // Refusal is set before the start, so neither the first attempt nor any retry can succeed.
        // That makes 11 attempts in all: the start and 10 retries.
        rig.hardware.refuseCaptureStartsOn(rig.builtInMic, AudioStatus{16, u"Device or resource busy"_s});

        rig.listener.start(0, false);
        // One advance for each retry, because the next delay is armed only when the attempt before
        // has failed.
        for (int i = 0; i < PulseSourceCapture::builtInStartRetries; ++i)
            rig.clock.advance(PulseSourceCapture::builtInStartRetryDelayMs);

        QVariantList expected;
        for (int attempt = 1; attempt <= 10; ++attempt)
            expected.append(attempt);
        // The attempts are numbered from 1 and logged before each retry, so the list also shows
        // that none was skipped or repeated. Only after the tenth does the exhausted step appear
        // and the source get suppressed in favour of the own engine.
        QCOMPARE(rig.values(u"ambient_builtin_mic_start_retry"_s, u"attempt"_s), expected);
        QCOMPARE(rig.withStep(u"ambient_builtin_mic_start_retry"_s).last().message,
                 u"Built-in mic start failed — retrying (10/10)"_s);
        QCOMPARE(rig.values(u"ambient_builtin_mic_start_retry_exhausted"_s, u"attempts"_s), QVariantList{10});
        QVERIFY(rig.listener.sourceCapture().isSuppressed());
        QVERIFY(rig.engineStartBegan());
    }

    void theStartIsCheckedAndTheStreamWatched_data()
    {
        QTest::addColumn<bool>("framesBeforeCheck");
        QTest::newRow("no frame within 1.2 s") << false;
        QTest::newRow("frames, then a stall") << true;
    }
    void theStartIsCheckedAndTheStreamWatched()
    {
        QFETCH(bool, framesBeforeCheck);
        DeviceCaptureRig rig;
        rig.devices.select(rig.uid(rig.builtInMic), true);
        rig.headsetIsOutput();
        rig.listener.start(0, false);
        // This single push decides the row: with it the check passes and the stream then goes
        // quiet, without it the check itself fails and the capture is given up long before the
        // watchdog would report.
        if (framesBeforeCheck)
            rig.speak(rig.builtInMic);
        rig.clock.advance(SourceStreamWatch::selfVerifyDelayMs);
        if (!framesBeforeCheck) {
            QCOMPARE(rig.count(u"ambient_builtin_mic_self_verify_failed"_s), 1);
            QVERIFY(!rig.listener.isUsingSourceCapture());
            QVERIFY(rig.listener.sourceCapture().isSuppressed());
            QVERIFY(rig.engineStartBegan());
            return;
        }
        // The watchdog polls every 5 s: a stream silent since the start is reported at 15 to 20 s.
        rig.clock.advance(14000 - SourceStreamWatch::selfVerifyDelayMs);
        QCOMPARE(rig.count(u"ambient_hal_liveness_stall"_s), 0);
        rig.clock.advance(6000);
        const auto stalls = rig.withStep(u"ambient_hal_liveness_stall"_s);
        QCOMPARE(stalls.size(), 1);
        QCOMPARE(stalls.first().payload.value(u"bound_device_id"_s).toUInt(), rig.builtInMic);
        // A built-in microphone is rebound in place, forced by the cause.
        const auto rebound = rig.withStep(u"ambient_hal_rebound"_s);
        QCOMPARE(rebound.size(), 1);
        QCOMPARE(rebound.first().payload.value(u"reason"_s).toString(), u"liveness_stall"_s);
        QCOMPARE(rebound.first().payload.value(u"force"_s).toBool(), true);
    }

    void rebindOutcomes_data()
    {
        // An empty refused column means that all devices accept, an empty expectedStep that no
        // rebind may be logged, and an empty discontinuityReason that consumers must hear nothing.
        // The reason passed in is "r", so any longer one, such as r_fallback_builtin, was built by
        // the rebind.
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("force");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("expectedStep");
        QTest::addColumn<QString>("boundAfter");
        QTest::addColumn<QString>("discontinuityReason");
        QTest::newRow("the bound device, not forced") << u"builtIn"_s << false << QString() << QString() << u"builtIn"_s
                                                      << QString();
        QTest::newRow("the bound device, forced") << u"builtIn"_s << true << QString() << u"ambient_hal_rebound"_s
                                                  << u"builtIn"_s << u"r"_s;
        QTest::newRow("a USB microphone") << u"usb"_s << false << QString() << u"ambient_hal_rebound"_s << u"usb"_s
                                          << u"r"_s;
        QTest::newRow("a refusing USB microphone") << u"usb"_s << false << u"usb"_s
                                                   << u"ambient_hal_rebind_continuity_reset"_s << u"builtIn"_s
                                                   << u"r_fallback_builtin"_s;
        QTest::newRow("a refusing headset") << u"headset"_s << false << u"headset"_s
                                            << u"ambient_hal_bt_rebind_failed_retry"_s << u"none"_s << QString();
        QTest::newRow("a refusing USB microphone, no built-in one")
            << u"usb"_s << false << u"usb+builtIn"_s << u"ambient_builtin_mic_stopped"_s << u"none"_s << QString();
    }
    void rebindOutcomes()
    {
        QFETCH(QString, target);
        QFETCH(bool, force);
        QFETCH(QString, refused);
        QFETCH(QString, expectedStep);
        QFETCH(QString, boundAfter);
        QFETCH(QString, discontinuityReason);
        DeviceCaptureRig rig;
        rig.devices.select(rig.uid(rig.builtInMic), true);
        rig.headsetIsOutput();
        rig.headsetMicHasFormat(true);
        rig.listener.start(0, false);
        rig.speak(rig.builtInMic);
        QCOMPARE(rig.listener.audioSourceDiscontinuityRevision(), quint64(0));
        // The name "none" maps to 0, the ID the capture reports when no device is bound, so the
        // final comparison needs no special case.
        const QMap<QString, AudioDeviceID> ids{
            {u"builtIn"_s, rig.builtInMic}, {u"usb"_s, rig.usbMic}, {u"headset"_s, rig.headset}, {u"none"_s, 0}};
        const AudioStatus busy{16, u"Device or resource busy"_s};
        // The column is searched for names, so "usb+builtIn" refuses both devices. Refusals are
        // set after the start: the running built-in stream is unaffected, and only a later attempt
        // to open the device again fails.
        if (refused.contains(u"usb"_s))
            rig.hardware.refuseCaptureStartsOn(rig.usbMic, busy);
        if (refused.contains(u"headset"_s))
            rig.hardware.refuseCaptureStartsOn(rig.headset, busy);
        if (refused.contains(u"builtIn"_s))
            rig.hardware.refuseCaptureStartsOn(rig.builtInMic, busy);
        // The spy and the log position are set up after the start and directly before the rebind,
        // so that what they collect belongs to the rebind alone.
        QSignalSpy discontinuities(&rig.listener, &AmbientListenerService::audioSourceDiscontinuity);
        const int logged = int(rig.log.entries().size());

        rig.listener.sourceCapture().rebind(ids.value(target), u"r"_s, force);

        QStringList steps;
        for (const auto &entry : rig.log.entries().mid(logged))
            steps.append(entry.payload.value(u"step"_s).toString());
        if (expectedStep.isEmpty())
            QVERIFY2(!steps.contains(u"ambient_hal_rebound"_s), qPrintable(steps.join(u',')));
        else
            QVERIFY2(steps.contains(expectedStep), qPrintable(steps.join(u',')));
        QCOMPARE(rig.sourceCapture.boundDeviceID(), ids.value(boundAfter));
        if (discontinuityReason.isEmpty()) {
            QCOMPARE(discontinuities.size(), 0);
        } else {
            // The first one after launch.
            QCOMPARE(discontinuities.size(), 1);
            // The leading 1 matches the listener's revision checked below. Rate and channel count
            // are the same for the USB and the built-in microphone, because the announced format
            // is the converted one.
            const AmbientAudioSourceDiscontinuity expected{1, discontinuityReason, 16000, 1, 1};
            QCOMPARE(discontinuities.first().first().value<AmbientAudioSourceDiscontinuity>(), expected);
            QCOMPARE(rig.listener.audioSourceDiscontinuityRevision(), quint64(1));
        }
        if (boundAfter == u"none"_s && target == u"headset"_s) {
            // Retried through the route handling 3 s later, never replaced by the built-in microphone.
            QVERIFY(rig.listener.isUsingSourceCapture());
            QVERIFY(!rig.listener.sourceCapture().isSuppressed());
        }
        // With neither the target nor the built-in fallback to open, the source is suppressed and
        // the capture stopped under the reason r_rebind_failed. The clock is then advanced by 0,
        // which runs what is already due: the own engine is opened from there and not inside
        // rebind().
        if (refused == u"usb+builtIn"_s) {
            QVERIFY(rig.listener.sourceCapture().isSuppressed());
            QVERIFY(!rig.listener.isUsingSourceCapture());
            QVERIFY(rig.values(u"ambient_builtin_mic_stopped"_s, u"reason"_s).contains(u"r_rebind_failed"_s));
            rig.clock.advance(0);
            QVERIFY(rig.engineStartBegan());
        }
    }

    void aRebindDuringAnUtteranceKeepsTheRing()
    {
        DeviceCaptureRig rig;
        rig.devices.select(rig.uid(rig.builtInMic), true);
        rig.headsetIsOutput();
        rig.listener.start(0, false);
        // Each push is louder than the one before, from 0.05 to 0.25, so the ring holds a
        // recognisable course. A ring that was cleared, shifted or overwritten by the rebind would
        // not compare equal to the earlier snapshot.
        for (int i = 0; i < 5; ++i)
            rig.speak(rig.builtInMic, 0.05f * float(i + 1));
        QTemporaryDir dir;
        QCOMPARE(rig.listener.beginUtteranceCapture(dir.filePath(u"u.wav"_s), 500, false), std::nullopt);
        const std::vector<float> ring = rig.listener.snapshotRecentMonoSamples(500);
        QVERIFY(!ring.empty());

        // During the utterance the earlier samples belong to the speech being recorded, so
        // dropping them would cut its beginning. The preserved step is logged in place of the
        // continuity reset.
        rig.listener.sourceCapture().rebind(rig.usbMic, u"user_pinned_usb"_s, false);
        QCOMPARE(rig.sourceCapture.boundDeviceID(), rig.usbMic);
        QCOMPARE(rig.count(u"ambient_hal_rebind_capture_preserved"_s), 1);
        QCOMPARE(rig.count(u"ambient_hal_rebind_continuity_reset"_s), 0);
        QCOMPARE(rig.listener.snapshotRecentMonoSamples(500), ring);
        // The consumers still hear of the new source.
        QCOMPARE(rig.listener.audioSourceDiscontinuityRevision(), quint64(1));

        // Outside an utterance the ring of the old device is dropped.
        QCoro::waitFor(rig.listener.endUtteranceCaptureAsync());
        rig.listener.sourceCapture().rebind(rig.builtInMic, u"user_pinned_builtin"_s, false);
        QCOMPARE(rig.count(u"ambient_hal_rebind_continuity_reset"_s), 1);
        QVERIFY(rig.listener.snapshotRecentMonoSamples(500).empty());
        QVERIFY(rig.ladderCalls.contains(u"verifier_reset:hal_rebind_user_pinned_builtin"_s));
    }

    void aDeadHeadsetFallsBackToTheBuiltInMicAndIsReclaimedOnSchedule()
    {
        DeviceCaptureRig rig;
        GlobalListenMode::setCurrent(rig.settings, AlwaysListenMode::AlwaysOn);
        rig.headsetIsInputAndOutput();
        rig.headsetMicHasFormat(true);
        rig.listener.start(0, false);
        QCOMPARE(rig.sourceCapture.boundDeviceID(), rig.headset);
        rig.speak(rig.headset);
        // The headset goes quiet; its stall is reported within 20 s.
        rig.clock.advance(20000);
        const auto dead = rig.withStep(u"ambient_hal_dead_stream_fallback"_s);
        QCOMPARE(dead.size(), 1);
        QCOMPARE(dead.first().payload.value(u"dead_headset_uid"_s).toString(), rig.uid(rig.headset));
        QCOMPARE(dead.first().payload.value(u"is_handoff"_s).toBool(), false);
        QCOMPARE(rig.sourceCapture.boundDeviceID(), rig.builtInMic);
        QCOMPARE(rig.listener.sourceCapture().recentlyDeadHeadsetUID(), rig.uid(rig.headset));
        // Let go of, the headset plays stereo again.
        QCOMPARE(rig.hardware.bluetoothProfile(rig.headset), BluetoothProfile::highQuality);

        // Its microphone stays unusable: every re-claim fails and schedules the next.
        rig.headsetMicHasFormat(false);
        // The delays 10, 30 and 90 s follow one another, so the third attempt falls at about 130
        // s, and the extra second covers its outcome. The built-in microphone speaks throughout,
        // since a silent one would stall and disturb the schedule.
        rig.runFor(10000 + 30000 + 90000 + 1000, rig.builtInMic);
        QCOMPARE(rig.values(u"ambient_hal_dead_headset_reclaim_scheduled"_s, u"delay_sec"_s),
                 (QVariantList{10.0, 30.0, 90.0}));
        QCOMPARE(rig.values(u"ambient_hal_dead_headset_reclaim_attempt"_s, u"attempt"_s), (QVariantList{1, 2, 3}));
        // After the third attempt no fourth is scheduled. The capture remains on the built-in
        // microphone and the headset in stereo, so failed attempts do not leave it in its two-way
        // profile.
        QCOMPARE(rig.values(u"ambient_hal_dead_headset_reclaim_exhausted"_s, u"attempts"_s), QVariantList{3});
        QCOMPARE(rig.withStep(u"ambient_hal_dead_headset_reclaim_scheduled"_s).at(1).message,
                 u"Scheduling dead-headset mic re-claim attempt 2/3 in 30s"_s);
        QCOMPARE(rig.sourceCapture.boundDeviceID(), rig.builtInMic);
        QCOMPARE(rig.hardware.bluetoothProfile(rig.headset), BluetoothProfile::highQuality);
    }

    void aReclaimThatFindsItsMicrophoneBackTakesIt()
    {
        DeviceCaptureRig rig;
        rig.captureTheHeadsetUntilItStalls();
        QCOMPARE(rig.sourceCapture.boundDeviceID(), rig.builtInMic);
        // The first re-claim is due 10 s after the fallback, and the 100 ms beyond it let the
        // attempt finish. The format was never withdrawn, so the first attempt succeeds and the
        // headset's card goes back to the two-way profile.
        rig.runFor(10100, rig.builtInMic);
        QCOMPARE(rig.count(u"ambient_hal_dead_headset_reclaim_attempt"_s), 1);
        QCOMPARE(rig.count(u"ambient_hal_rebound_output_return_attempt"_s), 1);
        QCOMPARE(rig.sourceCapture.boundDeviceID(), rig.headset);
        QCOMPARE(rig.hardware.bluetoothProfile(rig.headset), BluetoothProfile::headset);
    }

    void aWedgedOutputIsRepairedOnceThenTheHeadsetIsLeftAlone()
    {
        DeviceCaptureRig rig;
        GlobalListenMode::setCurrent(rig.settings, AlwaysListenMode::AlwaysOn);
        rig.headsetIsInputAndOutput();
        rig.headsetMicHasFormat(true);
        rig.listener.start(0, false);
        rig.speak(rig.headset);
        // The headset will not leave its two-way profile again.
        rig.hardware.refuseProfileSwitches(AudioStatus{1, u"Operation not permitted"_s});
        rig.clock.advance(20000);
        QCOMPARE(rig.count(u"ambient_hal_headset_release_refused"_s), 1);
        // The re-claim falls due after 10 s, but the wedged output is repaired first. The
        // remaining 3.5 s let the state be looked at again after the repair. Since switches are
        // still refused, the re-claim is abandoned.
        rig.runFor(10000 + 3000 + 500, rig.builtInMic);

        QCOMPARE(rig.ladderCalls.count(u"repair:dead_headset_pre_reclaim"_s), 1);
        QCOMPARE(rig.count(u"ambient_hal_dead_headset_output_repair"_s), 1);
        QCOMPARE(rig.count(u"ambient_hal_dead_headset_reclaim_abandoned_wedged"_s), 1);
        QVERIFY(rig.values(u"ambient_hal_dead_headset_reclaim_reset"_s, u"reason"_s)
                    .contains(u"output_wedged_after_repair"_s));
        // Abandoning resets the counter, and no attempt was ever logged: the headset's microphone
        // is not opened while its output is wedged.
        QCOMPARE(rig.listener.headsetReclaim().attempt(), 0);
        QCOMPARE(rig.count(u"ambient_hal_dead_headset_reclaim_attempt"_s), 0);
    }

    void theHeadsetIsProbedOnlyDuringAnUtterance_data()
    {
        // The rows follow the probe to its different ends. In one of them, the promotion, the
        // capture stays on the headset; in the other three it ends on the built-in microphone and
        // the headset returns to stereo.
        QTest::addColumn<QString>("course");
        QTest::addColumn<QString>("expectedStep");
        QTest::addColumn<bool>("onHeadsetAfter");
        QTest::newRow("never live") << u"timeout"_s << u"scoped_hfp_probe_timeout"_s << false;
        QTest::newRow("live") << u"promote"_s << u"scoped_hfp_promoted"_s << true;
        QTest::newRow("live, then silent") << u"demote"_s << u"scoped_hfp_demoted"_s << false;
        QTest::newRow("live, utterance ends") << u"release"_s << u"scoped_hfp_released"_s << false;
    }
    void theHeadsetIsProbedOnlyDuringAnUtterance()
    {
        QFETCH(QString, course);
        QFETCH(QString, expectedStep);
        QFETCH(bool, onHeadsetAfter);
        DeviceCaptureRig rig;
        GlobalListenMode::setCurrent(rig.settings, AlwaysListenMode::WakeWord);
        rig.headsetIsInputAndOutput();
        rig.headsetMicHasFormat(true);
        rig.listener.start(0, false);
        // In wake word mode the built-in microphone is bound although the headset is the default
        // input with a usable format. No probe exists yet, so the headset keeps its stereo sound
        // until an utterance begins.
        QCOMPARE(rig.sourceCapture.boundDeviceID(), rig.builtInMic);
        rig.speak(rig.builtInMic);
        QCOMPARE(rig.probesMade, 0);

        QTemporaryDir dir;
        QCOMPARE(rig.listener.beginUtteranceCapture(dir.filePath(u"u.wav"_s), 0, false), std::nullopt);
        QVERIFY(rig.listener.headsetProbe().isProbing());
        QCOMPARE(rig.hardware.bluetoothProfile(rig.headset), BluetoothProfile::headset);

        // Only the built-in microphone speaks here, so the probe gets no loud chunk from the
        // headset and runs into its limit.
        if (course == u"timeout"_s) {
            rig.runFor(ScopedHeadsetProbe::timeoutMs + 100, rig.builtInMic);
        } else {
            // Quiet chunks keep the streak at nothing; the third loud chunk in a row promotes.
            for (int i = 0; i < 3; ++i)
                rig.speak(rig.headset, 0.001f);
            QCOMPARE(rig.count(u"scoped_hfp_promoted"_s), 0);
            // The loop stops as soon as the headset is live, and the logged streak of 3 shows that
            // the quiet chunks before did not count. If they had, promotion would come after fewer
            // loud ones.
            for (int i = 0; i < 3 && !rig.listener.headsetProbe().headsetLive(); ++i)
                rig.speak(rig.headset, 0.2f);
            QCOMPARE(rig.values(u"scoped_hfp_promoted"_s, u"live_streak"_s), QVariantList{3});
            QVERIFY(rig.listener.headsetProbe().headsetLive());
        }
        // The headset keeps delivering frames, but they are all zeros. Demotion must therefore
        // come from the content of the frames, not from a stream that has stopped, as the reason
        // checked at the end confirms.
        if (course == u"demote"_s)
            rig.runFor(ScopedHeadsetProbe::demoteSilenceMs + 600, rig.headset, 0.0f);
        if (course == u"release"_s)
            QCoro::waitFor(rig.listener.endUtteranceCaptureAsync());

        QCOMPARE(rig.count(expectedStep), 1);
        QVERIFY(!rig.listener.headsetProbe().isProbing());
        QCOMPARE(rig.sourceCapture.boundDeviceID(), onHeadsetAfter ? rig.headset : rig.builtInMic);
        // A headset the listener does not capture is back in stereo.
        QCOMPARE(rig.hardware.bluetoothProfile(rig.headset),
                 onHeadsetAfter ? BluetoothProfile::headset : BluetoothProfile::highQuality);
        if (course == u"demote"_s)
            QVERIFY(rig.values(u"ambient_hal_rebound"_s, u"reason"_s)
                        .contains(u"scoped_hfp_demote_per_frame_silence"_s));
    }

    void noProbeOutsideItsPolicy_data()
    {
        // Each row breaks a different condition of the probe: the first lacks the wake word mode,
        // the second has it but also a pin for the ambient mode, which fixes the microphone.
        QTest::addColumn<bool>("wakeWord");
        QTest::addColumn<bool>("ambientPin");
        QTest::newRow("always on") << false << false;
        QTest::newRow("wake word with an ambient pin") << true << true;
    }
    void noProbeOutsideItsPolicy()
    {
        QFETCH(bool, wakeWord);
        QFETCH(bool, ambientPin);
        DeviceCaptureRig rig;
        GlobalListenMode::setCurrent(rig.settings, wakeWord ? AlwaysListenMode::WakeWord : AlwaysListenMode::AlwaysOn);
        rig.headsetIsOutput();
        rig.devices.select(rig.uid(rig.builtInMic), true);
        if (ambientPin)
            rig.devices.setPin(rig.uid(rig.builtInMic), DeviceMode::ambient);
        rig.headsetMicHasFormat(true);
        rig.listener.start(0, false);
        rig.speak(rig.builtInMic);
        QTemporaryDir dir;
        QCOMPARE(rig.listener.beginUtteranceCapture(dir.filePath(u"u.wav"_s), 0, false), std::nullopt);
        // Both counters are needed: no probe was created, and nothing else during the utterance
        // moved the headset out of stereo.
        QCOMPARE(rig.probesMade, 0);
        QCOMPARE(rig.hardware.profileSwitches(), 0);
    }

    void theReturnedHeadsetOutputTakesCaptureBack_data()
    {
        QTest::addColumn<bool>("micReady");
        QTest::newRow("its microphone is ready") << true;
        QTest::newRow("its microphone never comes up") << false;
    }
    void theReturnedHeadsetOutputTakesCaptureBack()
    {
        QFETCH(bool, micReady);
        DeviceCaptureRig rig;
        GlobalListenMode::setCurrent(rig.settings, AlwaysListenMode::AlwaysOn);
        rig.headsetIsInputAndOutput();
        rig.headsetMicHasFormat(true);
        rig.listener.start(0, false);
        // A rebuild that leaves the headset dead pins the built-in microphone for it.
        rig.inputStillDead = true;
        rig.listener.performMicRebuildWithFallback(u"dead_carrier"_s, AmbientListenerService::MicRebuildFallbackMode::manualRestart);
        // Covers the grace period of the rebuild and then the stand-down of the cold restart, with
        // 100 ms to spare. The listener is started again only afterwards, when the pin and its
        // release target are known to be set.
        rig.runFor(MicRecoveryLadder::rebuildFallbackGraceMs + MicRecoveryLadder::coldRestartStandDownMs + 100,
                   rig.headset);
        QVERIFY(rig.listener.recoveryLadder().didFallbackPinBuiltIn());
        QCOMPARE(rig.listener.recoveryLadder().pinnedFallbackReleaseTargetUID(), rig.uid(rig.headset));
        rig.listener.start(0, false);
        QCOMPARE(rig.sourceCapture.boundDeviceID(), rig.builtInMic);
        rig.speak(rig.builtInMic);

        // Another program holds the headset in its two-way profile, or nothing does.
        rig.headsetMicHasFormat(micReady);
        // Puts the headset into the state that the row needs before its output is announced,
        // because the restore looks at the profile and the format once the signal arrives.
        rig.hardware.updateDevice(rig.headset, [&](ScriptedAudioHardware::Device &device) {
            device.profile = micReady ? BluetoothProfile::headset : BluetoothProfile::highQuality;
        });
        const int logged = int(rig.log.entries().size());
        Q_EMIT rig.devices.outputRouteChanged(rig.uid(rig.headset));
        // A ready microphone can be restored within one pass of the event loop, before the flag is
        // ever seen raised: the logged start says the restore ran.
        const auto restoreStarted = [&] {
            const auto entries = rig.log.entries().mid(logged);
            return std::any_of(entries.begin(), entries.end(), [](const auto &entry) {
                return entry.payload.value(u"step"_s).toString() == u"output_route_returned_restore_started"_s;
            });
        };
        // This waits in real time, up to 15 s, since the restore is set off through the event loop
        // while the manual clock stands still. Either sign is enough: a restore still pending, or
        // the log entry of one that has already finished.
        QVERIFY(QTest::qWaitFor(
            [&] { return rig.listener.headsetReclaim().hasOutputReturnRestore() || restoreStarted(); }, 15000));
        // Each pass first lets probe answers arrive and then moves the clock by 25 + 250 = 275 ms,
        // so 12 passes give a failing restore 3.3 s for its attempts. The built-in microphone
        // keeps speaking, so its own watchdog stays out of the picture.
        for (int step = 0; step < 12 && rig.listener.headsetReclaim().hasOutputReturnRestore(); ++step) {
            DeviceCaptureRig::settle();
            rig.speak(rig.builtInMic);
            rig.clock.advance(250);
        }
        QVERIFY(!rig.listener.headsetReclaim().hasOutputReturnRestore());
        QStringList steps;
        for (const auto &entry : rig.log.entries().mid(logged))
            steps.append(entry.payload.value(u"step"_s).toString());
        if (micReady) {
            QVERIFY2(steps.contains(u"ambient_hal_rebound_output_return_attempt"_s), qPrintable(steps.join(u',')));
            QVERIFY(!rig.listener.recoveryLadder().didFallbackPinBuiltIn());
            QCOMPARE(rig.sourceCapture.boundDeviceID(), rig.headset);
            return;
        }
        // Exactly three failed attempts, after which the built-in microphone is kept. The fallback
        // pin has to survive as well, because it records that the headset is still owed its
        // return.
        QCOMPARE(steps.count(u"output_route_returned_restore_attempt_failed"_s), 3);
        QVERIFY(steps.contains(u"output_route_returned_restore_failed_keep_builtin"_s));
        QVERIFY(rig.listener.recoveryLadder().didFallbackPinBuiltIn());
    }

    void audibleSystemOutput_data()
    {
        // Constant samples make the peak and the mean level equal, so the rows show two different
        // limits: 0.001 is too low for the peak limit and still audible by its mean, while 0.0005
        // is below both. A stopped monitor counts as silent however loud its samples are.
        QTest::addColumn<bool>("running");
        QTest::addColumn<float>("sample");
        QTest::addColumn<bool>("audible");
        QTest::newRow("monitor stopped") << false << 0.5f << false;
        QTest::newRow("a peak of 0.003") << true << 0.003f << true;
        QTest::newRow("constant 0.001: quiet peak, audible mean") << true << 0.001f << true;
        QTest::newRow("constant 0.0005") << true << 0.0005f << false;
    }
    void audibleSystemOutput()
    {
        QFETCH(bool, running);
        QFETCH(float, sample);
        QFETCH(bool, audible);
        const QDateTime now = QDateTime::fromSecsSinceEpoch(1000000, Qt::UTC);
        ScriptedOutputMonitor monitor;
        monitor.running = running;
        monitor.played.append({now.addMSecs(-500), std::vector<float>(1600, sample)});
        // A loud chunk from 5 s ago lies outside the window of 1.0 s. If it were counted, the row
        // with 0.0005 would come out audible, so that row also guards the age limit.
        monitor.played.append({now.addMSecs(-5000), std::vector<float>(1600, 0.5f)});
        QCOMPARE(OwnEngineStart::hasAudibleSystemOutput(&monitor, 1.0, now), audible);
        // Without a monitor the answer is false, so a caller that has none need not check first.
        QVERIFY(!OwnEngineStart::hasAudibleSystemOutput(nullptr, 1.0, now));
    }
};

// Runs the class with a QCoreApplication and no GUI, which provides the event loop that settle()
// and the real-time waits need. The moc file is included below because a class with Q_OBJECT is
// defined in this source file and not in a header.
QTEST_GUILESS_MAIN(AmbientDeviceCaptureTest)
#include "tst_ambient_device_capture.moc"
