// The shared input bus on scripted devices and the manual clock: lanes and conversion, the engine's
// start, warm idle and stop, rebuilds on route, pin and device events with their invalidations,
// failed rebuilds and the session switch, the stall watchdog, sleep and wake, slow subscribers
// and shutdown.
#include "BusRig.h"

#include "Voice/Shared/InputBusSettings.h"

#include <QTest>

#include <cmath>
#include <numbers>
#include <thread>

using namespace Qt::StringLiterals;

namespace
{
const QString builtInUID = u"alsa_input.pci.analog-stereo"_s;
const QString usbUID = u"alsa_input.usb-Blue_Yeti"_s;
const QString headsetUID = u"bluez_source.AA_BB"_s;

enum class Trigger { defaultInputMoved, globalPin, boundDeviceLost };

void setCaptureChannels(BusRig &rig, quint32 channels)
{
    rig.world.hardware.updateDevice(rig.world.builtInMic, [channels](auto &device) { device.inputChannels = channels; });
}
}

Q_DECLARE_METATYPE(Trigger)

class TestInputBusService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fortyEightKilohertzSourceFeedsEveryLane()
    {
        BusRig rig;
        QList<quint32> rawFrames;
        std::vector<float> stream16k;
        QList<AudioPcmBuffer> windows;
        QList<BusRouteContext> contexts;
        auto raw = rig.subscribe(TapID::ambientRaw, [&](const AudioPcmBuffer &buffer, qint64, const BusRouteContext &context) {
            QCOMPARE(buffer.format(), *AudioFormat::float32(48000, 2, true));
            rawFrames.append(buffer.frameLength());
            contexts.append(context);
        });
        auto sixteen = rig.subscribe(TapID::ambient16k, [&](const AudioPcmBuffer &buffer, qint64, const BusRouteContext &context) {
            QCOMPARE(buffer.format(), Ambient16kConverter::format16kMono());
            QCOMPARE(context.format, Ambient16kConverter::format16kMono());
            for (quint32 i = 0; i < buffer.frameLength(); ++i)
                stream16k.push_back(buffer.sampleAt(i, 0));
        });
        auto classifier = rig.subscribe(TapID::classifier, [&](const AudioPcmBuffer &window, qint64, const BusRouteContext &) {
            windows.append(window);
        });
        QVERIFY(raw && sixteen && classifier);
        QCOMPARE(rig.world.hardware.startedCaptures(rig.world.builtInMic), 1);
        QCOMPARE(rig.bus.currentRouteContext()->inputUID, builtInUID);

        QVERIFY(!rig.watchdog.hasRecentInputBuffer());
        // 24 cycles of a 300 Hz tone, 2 s at 48 kHz.
        quint32 position = 0;
        for (int cycle = 0; cycle < 24; ++cycle) {
            rig.push(rig.world.builtInMic, 4000, [position](quint32 frame, quint32) {
                return float(0.25 * std::sin(2 * std::numbers::pi * 300 * double(position + frame) / 48000.0));
            });
            position += 4000;
        }
        rig.deliver();

        QCOMPARE(rawFrames.size(), 24);
        QCOMPARE(contexts.first().epoch, rig.bus.routeEpoch());
        QVERIFY(rig.watchdog.hasRecentInputBuffer());
        QVERIFY(rig.watchdog.micIsCurrentlyLive());
        // 32000 frames at most arrive at 16 kHz; the resampler's delay keeps a few back.
        QVERIFY(stream16k.size() <= 32000 && stream16k.size() > 31800);
        // The windows are the 16 kHz stream cut at exact one-second boundaries.
        QCOMPARE(windows.size(), 1);
        QCOMPARE(windows[0].frameLength(), 16000u);
        for (quint32 i = 0; i < 16000; ++i)
            QCOMPARE(windows[0].sampleAt(i, 0), stream16k[i]);
    }

    void subscriptionsStartKeepWarmAndRemoveTheTap()
    {
        BusRig rig;
        int first = 0;
        int second = 0;
        auto one = rig.subscribe(TapID::ambientRaw, BusRig::counter(first));
        auto two = rig.subscribe(TapID::ambientRaw, BusRig::counter(second));
        QCOMPARE(rig.bus.subscriberCount(TapID::ambientRaw), 2);
        QCOMPARE(rig.world.hardware.startedCaptures(rig.world.builtInMic), 1);
        const quint64 epoch = rig.bus.routeEpoch();

        rig.pushConstant(rig.world.builtInMic, 480, 0.1f);
        rig.deliver();
        QCOMPARE(first, 1);
        QCOMPARE(second, 1);

        // Only the last one out takes the physical tap off; the engine keeps running.
        one->cancel();
        rig.deliver();
        QVERIFY(rig.bus.primaryPhysicalTapInstalled());
        QCOMPARE(rig.count(u"bus_primary_engine_kept_warm_idle"_s), 0);
        two.reset();
        rig.deliver();
        QVERIFY(!rig.bus.primaryPhysicalTapInstalled());
        QVERIFY(rig.bus.primaryEngineIsRunning());
        QCOMPARE(rig.count(u"bus_primary_engine_kept_warm_idle"_s), 1);
        QCOMPARE(rig.bus.routeEpoch(), epoch);
        rig.pushConstant(rig.world.builtInMic, 480, 0.1f);
        rig.deliver();
        QCOMPARE(first + second, 2);

        // Back again on the warm engine: nothing is started twice.
        int third = 0;
        auto three = rig.subscribe(TapID::ambientRaw, BusRig::counter(third));
        QCOMPARE(rig.world.hardware.startedCaptures(rig.world.builtInMic), 1);
        rig.pushConstant(rig.world.builtInMic, 480, 0.1f);
        rig.deliver();
        QCOMPARE(third, 1);
    }

    void lastClassifierLeavingKeepsTheRawLane()
    {
        BusRig rig;
        auto raw = rig.subscribe(TapID::ambientRaw);
        int windows = 0;
        auto classifier = rig.subscribe(TapID::classifier, BusRig::counter(windows));
        for (int i = 0; i < 3; ++i)
            rig.pushConstant(rig.world.builtInMic, 4800, 0.2f);
        rig.deliver();
        classifier.reset();
        rig.deliver();
        QVERIFY(!rig.bus.isTapInstalled(TapID::classifier));
        QVERIFY(rig.bus.primaryPhysicalTapInstalled());

        // A new classifier subscriber starts from an empty window: 0.3 s earlier do not count.
        classifier = rig.subscribe(TapID::classifier, BusRig::counter(windows));
        for (int i = 0; i < 9; ++i)
            rig.pushConstant(rig.world.builtInMic, 4800, 0.2f);
        rig.deliver();
        QCOMPARE(windows, 0);
        for (int i = 0; i < 2; ++i)
            rig.pushConstant(rig.world.builtInMic, 4800, 0.2f);
        rig.deliver();
        QCOMPARE(windows, 1);
    }

    void classifierWindowNeverSpansARebuild()
    {
        // A fraction of a second from the old input must not be completed with the new input's audio.
        BusRig rig;
        int windows = 0;
        auto classifier = rig.subscribe(TapID::classifier, BusRig::counter(windows));
        for (int i = 0; i < 6; ++i)
            rig.pushConstant(rig.world.builtInMic, 4800, 0.2f);
        rig.deliver();
        rig.devices.setPin(usbUID, DeviceMode::global);
        for (int i = 0; i < 6; ++i)
            rig.pushConstant(rig.world.usbMic, 4800, 0.2f);
        rig.deliver();
        QCOMPARE(windows, 0);
        for (int i = 0; i < 5; ++i)
            rig.pushConstant(rig.world.usbMic, 4800, 0.2f);
        rig.deliver();
        QCOMPARE(windows, 1);
    }

    void refusals()
    {
        BusRig rig;
        // The recorder lanes ride a voice-processing engine that no lease ever brings up.
        auto recorder = rig.bus.subscribe(TapID::recorderRaw, {});
        QVERIFY(!recorder);
        const auto &error = std::get<BusError>(recorder.failure());
        QCOMPARE(error.kind(), BusError::Kind::tapInstallFailed);
        QCOMPARE(error.underlying()->code, 5);
        QCOMPARE(recorder.errorDescription(),
                 u"Tap install failed: Secondary-lane tap recorder.raw requires an active BusLease — call acquireVPIOLease first."_s);
        QVERIFY(!rig.bus.primaryEngineEverStarted());

        rig.permissionGranted = false;
        auto denied = rig.bus.subscribe(TapID::ambientRaw, {});
        QVERIFY(!denied);
        const auto &permission = std::get<AudioEngineError>(denied.failure());
        QCOMPARE(permission.domain, u"NolvarBus"_s);
        QCOMPARE(permission.code, -1);
        QCOMPARE(permission.description, u"Microphone permission not granted"_s);
        QCOMPARE(rig.lastPayload(u"engine_start_deferred_no_mic_permission"_s).value(u"site"_s).toString(),
                 u"primary_start_preflight"_s);
        QCOMPARE(rig.bus.subscriberCount(TapID::ambientRaw), 0);
        QCOMPARE(rig.world.hardware.startedCaptures(rig.world.builtInMic), 0);
    }

    void failedTapInstallStopsTheEngineItStarted()
    {
        BusRig rig;
        // The device's rate cannot be read: the engine starts but reports an empty format.
        rig.world.hardware.updateDevice(rig.world.builtInMic, [](auto &device) { device.rateUnreadable = true; });
        auto result = rig.bus.subscribe(TapID::ambient16k, {});
        QVERIFY(!result);
        QCOMPARE(std::get<BusError>(result.failure()).underlying()->code, 4);
        QVERIFY(!rig.bus.primaryEngineEverStarted());
        QVERIFY(!rig.bus.primaryEngineIsRunning());
        QCOMPARE(rig.world.hardware.startedCaptures(rig.world.builtInMic), 0);
        QCOMPARE(rig.bus.subscriberCount(TapID::ambient16k), 0);
    }

    void eventsRebuildWithInvalidatedThenRestoredLanes_data()
    {
        QTest::addColumn<Trigger>("trigger");
        QTest::addColumn<int>("reasonKind");
        // Whether the reason names the input in use before the event (a pin names the previous pin).
        QTest::addColumn<bool>("reasonNamesOldInput");
        QTest::newRow("default input moved") << Trigger::defaultInputMoved
                                             << int(BusInvalidationReason::Kind::routeChanged) << true;
        QTest::newRow("global pin") << Trigger::globalPin << int(BusInvalidationReason::Kind::routeChanged) << false;
        QTest::newRow("bound device lost") << Trigger::boundDeviceLost
                                           << int(BusInvalidationReason::Kind::deviceDisappeared) << true;
    }

    void eventsRebuildWithInvalidatedThenRestoredLanes()
    {
        QFETCH(Trigger, trigger);
        QFETCH(int, reasonKind);
        QFETCH(bool, reasonNamesOldInput);
        const QString newUID = usbUID;
        BusRig rig;
        AudioDeviceID spare = 0;
        if (trigger == Trigger::boundDeviceLost) {
            // The bus is pinned to a spare microphone (before anyone subscribed), which then
            // leaves; the default input takes over.
            rig.world.hardware.setDefaultInput(rig.world.usbMic);
            spare = rig.world.hardware.addDevice(
                {u"alsa_input.usb-Spare"_s, u"Spare USB Microphone"_s, AudioTransport::usb, 44100, 1, 0});
            rig.world.hardware.fireTopology();
            rig.deliver();
            rig.devices.setPin(u"alsa_input.usb-Spare"_s, DeviceMode::primary);
            rig.advance(250);
        }
        QList<BusRouteContext> rawContexts;
        auto raw = rig.subscribe(TapID::ambientRaw, [&](const AudioPcmBuffer &, qint64, const BusRouteContext &context) {
            rawContexts.append(context);
        });
        auto sixteen = rig.subscribe(TapID::ambient16k);
        QVERIFY(raw && sixteen);
        const BusRouteContext before = *rig.bus.currentRouteContext();
        rig.world.clock.advance(2000);
        rig.invalidated.clear();
        rig.restored.clear();
        rig.events.clear();

        switch (trigger) {
        case Trigger::defaultInputMoved:
            rig.world.hardware.setDefaultInput(rig.world.usbMic);
            rig.world.hardware.fireTopology();
            break;
        case Trigger::globalPin:
            rig.devices.setPin(usbUID, DeviceMode::global);
            break;
        case Trigger::boundDeviceLost:
            rig.world.hardware.removeDevice(spare);
            rig.world.hardware.fireTopology();
            break;
        }
        rig.deliver();
        rig.advance(250);

        QCOMPARE(rig.events, (QStringList{u"-ambient.raw"_s, u"-ambient.16k"_s, u"+ambient.raw"_s, u"+ambient.16k"_s}));
        QCOMPARE(int(rig.invalidated[0].reason.kind), reasonKind);
        QCOMPARE(rig.invalidated[0].reason.uid,
                 reasonNamesOldInput ? std::optional(before.inputUID) : std::optional<QString>());
        QCOMPARE(rig.invalidated[0].oldRouteContext, std::optional(before));
        QCOMPARE(rig.restored[0].routeContext.inputUID, newUID);
        QCOMPARE(rig.restored[1].routeContext.format, Ambient16kConverter::format16kMono());
        QCOMPARE(rig.restored[1].routeContext.inputUID, newUID);
        QCOMPARE(rig.bus.routeEpoch(), rig.devices.routeEpoch());

        // The new engine's buffers reach the same subscriber with the new route.
        const AudioDeviceID newDevice = *rig.world.queries.inputDeviceID(newUID);
        rig.pushConstant(newDevice, 480, 0.3f);
        rig.deliver();
        QCOMPARE(rawContexts.size(), 1);
        QCOMPARE(rawContexts[0].inputUID, newUID);
        QCOMPARE(rawContexts[0].epoch, rig.bus.routeEpoch());
    }

    void eventsAboutAnotherInputLeaveTheEngineAlone_data()
    {
        // A pin for another use, or a device the bus is not recording from, is no reason for a gap.
        QTest::addColumn<int>("pinMode");
        QTest::addColumn<int>("pinLogged");
        const int noPin = -1;
        QTest::newRow("hotkey pin") << int(DeviceMode::hotkey) << 0;
        QTest::newRow("ambient pin") << int(DeviceMode::ambient) << 0;
        QTest::newRow("secondary pin") << int(DeviceMode::secondary) << 1;
        QTest::newRow("unused microphone unplugged") << noPin << 0;
    }

    void eventsAboutAnotherInputLeaveTheEngineAlone()
    {
        QFETCH(int, pinMode);
        QFETCH(int, pinLogged);
        BusRig rig;
        auto raw = rig.subscribe(TapID::ambientRaw);
        rig.advance(2000);
        if (pinMode >= 0) {
            rig.devices.setPin(usbUID, DeviceMode(pinMode));
        } else {
            rig.world.hardware.removeDevice(rig.world.usbMic);
            rig.world.hardware.fireTopology();
        }
        rig.advance(250);
        QVERIFY(rig.events.isEmpty());
        QCOMPARE(rig.count(u"bus_pin_rebuild_triggered"_s), pinLogged);
        QCOMPARE(rig.bus.currentRouteContext()->inputUID, builtInUID);
    }

    void burstOfRouteEventsOnTheSameRouteChangesNothing()
    {
        BusRig rig;
        auto raw = rig.subscribe(TapID::ambientRaw);
        for (int i = 0; i < 3; ++i) {
            Q_EMIT rig.devices.routeChanged(RouteChange{});
            rig.advance(50);
        }
        rig.advance(250);
        QCOMPARE(rig.count(u"bus_route_change_noop"_s), 1);
        QVERIFY(rig.events.isEmpty());

        // A route event before anyone subscribed does nothing at all.
        BusRig idle;
        Q_EMIT idle.devices.routeChanged(RouteChange{});
        idle.advance(250);
        QCOMPARE(idle.count(u"bus_route_change_noop"_s), 0);
    }

    void engineConfigurationChangesRebuildOnlyWhenTheFormatMoved()
    {
        BusRig rig;
        const auto reportChange = [&rig] {
            Q_EMIT rig.engines->newest->configurationChanged();
            rig.deliver();
        };
        auto raw = rig.subscribe(TapID::ambientRaw);
        // Right after the bus started its engine, the server's report is its own echo.
        reportChange();
        rig.advance(1000);
        QCOMPARE(rig.count(u"bus_engine_config_change_noop"_s), 0);

        rig.advance(1000);
        reportChange();
        rig.advance(1000);
        QCOMPARE(rig.count(u"bus_engine_config_change_noop"_s), 1);
        QVERIFY(rig.events.isEmpty());

        // The device now runs at another rate: one rebuild, and a second change 2 s later adds none.
        rig.world.hardware.updateDevice(rig.world.builtInMic, [](auto &device) { device.rate = 44100; });
        reportChange();
        rig.advance(900);
        QCOMPARE(rig.events, (QStringList{u"-ambient.raw"_s, u"+ambient.raw"_s}));
        QCOMPARE(rig.restored[0].newFormat.sampleRate(), 44100.0);
        rig.advance(1100);
        rig.world.hardware.updateDevice(rig.world.builtInMic, [](auto &device) { device.rate = 32000; });
        reportChange();
        rig.advance(1000);
        QCOMPARE(rig.count(u"bus_engine_config_change"_s), 1);
        QCOMPARE(rig.events.size(), 2);
    }

    void failedRebuildDropsSubscribersAndRetriesAfterAMinute()
    {
        BusRig rig;
        auto raw = rig.subscribe(TapID::ambientRaw);
        rig.advance(6000);
        // The microphone stops offering capture: the rebuild cannot start.
        setCaptureChannels(rig, 0);
        Q_EMIT rig.devices.routeChanged(RouteChange{});
        rig.advance(250);
        QCOMPARE(rig.events, (QStringList{u"-ambient.raw"_s, u"-ambient.raw"_s}));
        QCOMPARE(rig.invalidated[1].reason, BusInvalidationReason::shutdown());
        QCOMPARE(rig.bus.subscriberCount(TapID::ambientRaw), 0);
        QVERIFY(!rig.bus.primaryEngineEverStarted());
        QCOMPARE(rig.count(u"bus_primary_engine_rebuild_failed"_s), 1);
        QVERIFY(!rig.bus.isSessionDisabled());

        // The consumer comes back on a working input, then loses the permission mid-rebuild:
        // the rebuild is deferred with its subscriber kept, and the retry brings it back.
        setCaptureChannels(rig, 2);
        int buffers = 0;
        raw = rig.subscribe(TapID::ambientRaw, BusRig::counter(buffers));
        QVERIFY(raw);
        rig.permissionGranted = false;
        rig.devices.setPin(builtInUID, DeviceMode::primary);
        QCOMPARE(rig.count(u"bus_primary_engine_rebuild_deferred_no_mic_permission"_s), 1);
        QCOMPARE(rig.bus.subscriberCount(TapID::ambientRaw), 1);
        rig.permissionGranted = true;
        rig.events.clear();
        rig.advance(55000);
        QCOMPARE(rig.count(u"bus_rebuild_retry_after_failure"_s), 0);
        rig.advance(5000);
        QCOMPARE(rig.count(u"bus_rebuild_retry_after_failure"_s), 1);
        QCOMPARE(rig.events, QStringList{u"+ambient.raw"_s});
        rig.pushConstant(rig.world.builtInMic, 480, 0.1f);
        rig.deliver();
        QCOMPARE(buffers, 1);
    }

    void failedRebuildNobodyCameBackToLeavesTheMicrophoneClosed()
    {
        BusRig rig;
        auto raw = rig.subscribe(TapID::ambientRaw);
        rig.advance(6000);
        setCaptureChannels(rig, 0);
        Q_EMIT rig.devices.routeChanged(RouteChange{});
        rig.advance(250);
        QCOMPARE(rig.count(u"bus_primary_engine_rebuild_failed"_s), 1);
        raw.reset();
        rig.deliver();

        // The input works again, but no consumer subscribed: the retry must not open it for nobody.
        setCaptureChannels(rig, 2);
        rig.advance(61000);
        QCOMPARE(rig.count(u"bus_rebuild_retry_after_failure"_s), 0);
        QVERIFY(!rig.bus.primaryEngineIsRunning());
    }

    void threeFailedRebuildsInFiveMinutesDisableTheBus()
    {
        BusRig rig;
        rig.world.settings.set(InputBusSettings::singleBus, true);
        rig.advance(6000);
        QVERIFY(rig.bus.isEnabled());
        for (int failure = 0; failure < 3; ++failure) {
            setCaptureChannels(rig, 2);
            auto raw = rig.subscribe(TapID::ambientRaw);
            QVERIFY(raw);
            setCaptureChannels(rig, 0);
            Q_EMIT rig.devices.routeChanged(RouteChange{});
            rig.advance(30000);
        }
        QCOMPARE(rig.count(u"bus_primary_engine_rebuild_failed"_s), 3);
        QVERIFY(rig.bus.isSessionDisabled());
        QVERIFY(!rig.bus.isEnabled());
        QCOMPARE(rig.lastPayload(u"bus_session_disabled"_s).value(u"reason"_s).toString().startsWith(u"bus_rebuild_failed: "_s),
                 true);
    }

    void stalledTapForcesRebuildAndThenBacksOff()
    {
        BusRig rig;
        auto raw = rig.subscribe(TapID::ambientRaw);
        // Buffers every few seconds keep the watchdog quiet.
        for (int i = 0; i < 6; ++i) {
            rig.pushConstant(rig.world.builtInMic, 480, 0.1f);
            rig.advance(4000);
        }
        QVERIFY(rig.events.isEmpty());

        // Then nothing: the first check more than 15 s after the last buffer rebuilds.
        rig.advance(15000);
        QVERIFY(rig.events.isEmpty());
        rig.advance(5000);
        QCOMPARE(rig.events, (QStringList{u"-ambient.raw"_s, u"+ambient.raw"_s}));
        QCOMPARE(rig.invalidated[0].reason.kind, BusInvalidationReason::Kind::deviceDisappeared);
        QCOMPARE(rig.count(u"bus_tap_liveness_stale_rebuild"_s), 1);

        // Still silent: checks are suppressed until a minute after that rebuild, then it rebuilds again.
        rig.advance(55000);
        QCOMPARE(rig.count(u"bus_tap_liveness_stale_rebuild"_s), 1);
        QVERIFY(rig.count(u"bus_tap_liveness_chronic_stall_suppressed"_s) >= 7);
        rig.advance(5000);
        QCOMPARE(rig.count(u"bus_tap_liveness_stale_rebuild"_s), 2);
    }

    void silentBluetoothInputIsRebuiltOnlyAfterItCarriedSignal_data()
    {
        QTest::addColumn<bool>("headset");
        QTest::addColumn<bool>("carriedSignal");
        QTest::addColumn<bool>("rebuilt");
        QTest::newRow("went silent") << true << true << true;
        QTest::newRow("never carried signal") << true << false << false;
        // A wired microphone in a quiet room is simply quiet.
        QTest::newRow("wired, went silent") << false << true << false;
    }

    void silentBluetoothInputIsRebuiltOnlyAfterItCarriedSignal()
    {
        // A headset whose buffers keep coming but hold nothing is as stuck as one that stopped.
        QFETCH(bool, headset);
        QFETCH(bool, carriedSignal);
        QFETCH(bool, rebuilt);
        BusRig rig;
        const AudioDeviceID input = headset ? rig.world.headset : rig.world.builtInMic;
        rig.world.hardware.setDefaultInput(input);
        rig.world.hardware.fireTopology();
        rig.deliver();
        auto raw = rig.subscribe(TapID::ambientRaw);
        rig.pushConstant(input, 160, carriedSignal ? 0.2f : 0.0f);
        for (int second = 0; second < 40; second += 2) {
            rig.pushConstant(input, 160, 0.0f);
            rig.advance(2000);
        }
        QCOMPARE(rig.count(u"bus_tap_amplitude_wedge"_s) > 0, rebuilt);
        // One rebuild; the silence after it is a chronic stall, not a reason to rebuild again.
        QCOMPARE(rig.count(u"bus_tap_liveness_stale_rebuild"_s), rebuilt ? 1 : 0);
        QCOMPARE(rig.events.isEmpty(), !rebuilt);
    }

    void wakeAfterTheSessionWasDisabledLeavesTheBusAlone()
    {
        BusRig rig;
        auto raw = rig.subscribe(TapID::ambientRaw);
        rig.advance(6000);
        rig.power.sleep();
        rig.devices.setPin(usbUID, DeviceMode::global);
        QVERIFY(rig.bus.rebuildPendingAfterWake());
        for (int i = 0; i < 3; ++i)
            rig.bus.recordBusFallback(u"ambient_tap_terminal_shutdown"_s);
        rig.power.wake();
        rig.advance(1500);
        QCOMPARE(rig.count(u"bus_wake_skipped_session_disabled"_s), 1);
        QVERIFY(!rig.bus.rebuildPendingAfterWake());
        QVERIFY(!rig.bus.isPausedForSleep());
        QVERIFY(rig.events.isEmpty());
    }

    void sleepRefusesAndWakeSettlesBeforeRebuilding()
    {
        BusRig rig;
        auto raw = rig.subscribe(TapID::ambientRaw);
        rig.pushConstant(rig.world.builtInMic, 480, 0.1f);
        rig.deliver();

        rig.power.sleep();
        auto refused = rig.bus.subscribe(TapID::ambient16k, {});
        QVERIFY(!refused);
        QCOMPARE(std::get<BusError>(refused.failure()).kind(), BusError::Kind::busPausedForSleep);
        rig.devices.setPin(usbUID, DeviceMode::global);
        QCOMPARE(rig.count(u"bus_rebuild_refused_for_sleep"_s), 1);
        QVERIFY(rig.bus.rebuildPendingAfterWake());
        QVERIFY(rig.events.isEmpty());

        // Two wake signals half a second apart: one settle, 1.5 s after the second.
        rig.advance(60000);
        rig.power.wake();
        rig.advance(500);
        rig.power.wakeScreens();
        rig.advance(1400);
        QVERIFY(rig.events.isEmpty());
        QVERIFY(rig.bus.isPausedForSleep());
        rig.advance(100);
        QCOMPARE(rig.events, (QStringList{u"-ambient.raw"_s, u"+ambient.raw"_s}));
        QCOMPARE(rig.count(u"bus_post_wake_completed"_s), 1);
        const QVariantMap completed = rig.lastPayload(u"bus_post_wake_completed"_s);
        QCOMPARE(completed.value(u"rebuilt"_s).toBool(), true);
        QCOMPARE(completed.value(u"must_rebuild_from_pending"_s).toBool(), true);
        QCOMPARE(rig.restored[0].routeContext.inputUID, usbUID);
        QVERIFY(!rig.bus.isPausedForSleep());
        QVERIFY(!rig.bus.rebuildPendingAfterWake());
    }

    // A sign-out inside the wake settle ends the sleep with the session: the next session's bus
    // serves at once, the settle never runs for it, and the next sleep and wake work as ever.
    void signOutDuringTheWakeSettleLeavesNoSleepBehind()
    {
        BusRig rig;
        auto raw = rig.subscribe(TapID::ambientRaw);
        rig.power.sleep();
        rig.devices.setPin(usbUID, DeviceMode::global);
        rig.advance(60000);
        rig.power.wake();
        rig.advance(500);
        QVERIFY(rig.bus.isPausedForSleep());

        rig.bus.shutdown(false);
        QVERIFY(!rig.bus.isPausedForSleep());
        QVERIFY(!rig.bus.rebuildPendingAfterWake());
        int buffers = 0;
        raw = rig.subscribe(TapID::ambientRaw, BusRig::counter(buffers));
        QVERIFY(raw);
        rig.events.clear();
        rig.advance(5000);
        QCOMPARE(rig.count(u"bus_post_wake_completed"_s), 0);
        QVERIFY(rig.events.isEmpty());
        // The owed rebuild went with the session; the fresh engine takes the pin made in the sleep.
        QCOMPARE(rig.bus.currentRouteContext()->inputUID, usbUID);
        rig.pushConstant(rig.world.usbMic, 480, 0.1f);
        rig.deliver();
        QCOMPARE(buffers, 1);

        rig.power.sleep();
        QVERIFY(rig.bus.isPausedForSleep());
        rig.power.wake();
        rig.advance(1500);
        QVERIFY(!rig.bus.isPausedForSleep());
        QCOMPARE(rig.count(u"bus_post_wake_completed"_s), 1);
    }

    void wakeRebuildsTooCloseTogetherKeepTheDebt()
    {
        BusRig rig;
        auto raw = rig.subscribe(TapID::ambientRaw);
        rig.power.sleep();
        rig.devices.setPin(usbUID, DeviceMode::global);
        rig.advance(60000);
        rig.power.wake();
        rig.advance(1500);
        QCOMPARE(rig.events, (QStringList{u"-ambient.raw"_s, u"+ambient.raw"_s}));

        // A second sleep owes a rebuild, but its settle ends 1.6 s after the last wake rebuild.
        rig.events.clear();
        rig.power.sleep();
        rig.devices.setPin(builtInUID, DeviceMode::global);
        rig.advance(100);
        rig.power.wake();
        rig.advance(1500);
        QVERIFY(rig.events.isEmpty());
        const QVariantMap deduped = rig.lastPayload(u"bus_post_wake_completed"_s);
        QCOMPARE(deduped.value(u"deduped_by_recency"_s).toBool(), true);
        QCOMPARE(deduped.value(u"rebuilt"_s).toBool(), false);
        QVERIFY(rig.bus.rebuildPendingAfterWake());

        // The next wake pays the debt.
        rig.advance(1000);
        rig.power.sleep();
        rig.advance(1000);
        rig.power.wake();
        rig.advance(1500);
        QCOMPARE(rig.events, (QStringList{u"-ambient.raw"_s, u"+ambient.raw"_s}));
        QCOMPARE(rig.restored.last().routeContext.inputUID, builtInUID);
        QVERIFY(!rig.bus.rebuildPendingAfterWake());
    }

    void wakeKeepsTheEngineOnlyAfterAShortSleepOnAWiredInput_data()
    {
        QTest::addColumn<bool>("headset");
        QTest::addColumn<int>("sleepMs");
        QTest::addColumn<bool>("rebuilt");
        QTest::newRow("short sleep, built-in") << false << 5000 << false;
        QTest::newRow("a minute, built-in") << false << 60000 << true;
        QTest::newRow("short sleep, headset") << true << 5000 << true;
    }

    void wakeKeepsTheEngineOnlyAfterAShortSleepOnAWiredInput()
    {
        QFETCH(bool, headset);
        QFETCH(int, sleepMs);
        QFETCH(bool, rebuilt);
        BusRig rig;
        const AudioDeviceID input = headset ? rig.world.headset : rig.world.builtInMic;
        rig.world.hardware.setDefaultInput(input);
        rig.world.hardware.fireTopology();
        rig.deliver();
        auto raw = rig.subscribe(TapID::ambientRaw);
        rig.pushConstant(input, 160, 0.1f);
        rig.advance(2000);
        rig.power.sleep();
        rig.advance(sleepMs - 1500);
        rig.power.wake();
        rig.advance(1500);
        QCOMPARE(rig.lastPayload(u"bus_post_wake_completed"_s).value(u"rebuilt"_s).toBool(), rebuilt);
        QCOMPARE(rig.lastPayload(u"bus_post_wake_completed"_s).value(u"route_identical"_s).toBool(), !rebuilt);
        QCOMPARE(rig.events.isEmpty(), !rebuilt);
    }

    void buffersQueuedBeforeARebuildNeverCarryTheNewRoute()
    {
        // The tap thread queued a buffer of the old input just before the route moved: it must not
        // reach a subscriber labelled with the new input's route and format.
        BusRig rig;
        QList<QPair<AudioFormat, BusRouteContext>> seen;
        auto raw = rig.subscribe(TapID::ambientRaw, [&](const AudioPcmBuffer &buffer, qint64, const BusRouteContext &context) {
            seen.append({buffer.format(), context});
        });
        rig.pushConstant(rig.world.builtInMic, 480, 0.1f);
        rig.devices.setPin(usbUID, DeviceMode::global);
        rig.pushConstant(rig.world.usbMic, 480, 0.2f);
        rig.deliver();
        QVERIFY(!seen.isEmpty());
        for (const auto &[format, context] : std::as_const(seen)) {
            QCOMPARE(format, context.format);
            QCOMPARE(context.inputUID, usbUID);
        }
    }

    void slowSubscriberNeverSeesSamplesChange()
    {
        // The GUI thread falls sixteen buffers behind the tap thread: with only four pool
        // buffers, each buffer must still reach the subscriber with its own samples, and the
        // copies the subscriber keeps must stay as they were.
        BusRig rig;
        QList<AudioPcmBuffer> kept;
        QList<float> seen;
        auto raw = rig.subscribe(TapID::ambientRaw, [&](const AudioPcmBuffer &buffer, qint64, const BusRouteContext &) {
            const float first = buffer.sampleAt(0, 0);
            for (quint32 frame = 0; frame < buffer.frameLength(); ++frame)
                QCOMPARE(buffer.sampleAt(frame, 1), first);
            seen.append(first);
            kept.append(buffer);
        });
        std::thread tapThread([&] {
            for (int i = 1; i <= 16; ++i)
                rig.pushConstant(rig.world.builtInMic, 4096, float(i) / 100.0f);
        });
        tapThread.join();
        rig.deliver();
        QCOMPARE(seen.size(), 16);
        for (int i = 0; i < 16; ++i)
            QCOMPARE(seen[i], float(i + 1) / 100.0f);

        // More audio flows through the pool while the subscriber holds on to its copies.
        for (int i = 0; i < 12; ++i) {
            rig.pushConstant(rig.world.builtInMic, 4096, -1.0f);
            rig.deliver();
        }
        for (int i = 0; i < 16; ++i) {
            QCOMPARE(kept[i].sampleAt(0, 0), float(i + 1) / 100.0f);
            QCOMPARE(kept[i].sampleAt(4095, 1), float(i + 1) / 100.0f);
        }

        // The pool served the first four and the twelve that followed needed fresh copies.
        rig.advance(5000);
        const QVariantMap flush = rig.lastPayload(u"bus_pool_flush"_s);
        QCOMPARE(flush.value(u"hits"_s).toLongLong() + flush.value(u"fallbacks"_s).toLongLong(), 28);
        QVERIFY(flush.value(u"fallbacks"_s).toLongLong() >= 12);
    }

    void shutdownInvalidatesEveryLaneAndDropsSubscribers()
    {
        BusRig rig;
        auto raw = rig.subscribe(TapID::ambientRaw);
        auto sixteen = rig.subscribe(TapID::ambient16k);
        rig.bus.shutdown(false);
        QCOMPARE(rig.events, (QStringList{u"-ambient.raw"_s, u"-ambient.16k"_s}));
        QCOMPARE(rig.invalidated[0].reason, BusInvalidationReason::shutdown());
        QCOMPARE(rig.bus.subscriberCount(TapID::ambientRaw), 0);
        QVERIFY(!rig.bus.primaryEngineEverStarted());
        // Cancelling a handle of the old session is harmless.
        raw.reset();
        rig.deliver();

        // After sign-out the bus serves again on a fresh engine.
        int buffers = 0;
        raw = rig.subscribe(TapID::ambientRaw, BusRig::counter(buffers));
        QVERIFY(raw);
        QVERIFY(rig.bus.primaryEngineIsRunning());
        rig.pushConstant(rig.world.builtInMic, 480, 0.1f);
        rig.deliver();
        QCOMPARE(buffers, 1);
        // ...and still follows the route.
        rig.events.clear();
        rig.devices.setPin(usbUID, DeviceMode::global);
        QCOMPARE(rig.events, (QStringList{u"-ambient.raw"_s, u"+ambient.raw"_s}));

        // A terminal shutdown is final; a second one does nothing.
        rig.events.clear();
        rig.bus.shutdown(true);
        rig.bus.shutdown(true);
        QCOMPARE(rig.events, QStringList{u"-ambient.raw"_s});
        rig.bus.rebuildPrimaryEngine(BusInvalidationReason::routeChanged({}));
        QCOMPARE(rig.events.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestInputBusService)
#include "tst_input_bus_service.moc"
