/*
 * Drives the input device service through scripted hardware and checks its snapshots, signals, log
 * entries and saved settings. The service takes its first reading in the constructor, so tests
 * prepare the hardware before that when they care about the starting state and attach signal spies
 * after it. A later change follows a fixed path: alter the scripted device, fire the matching
 * notification or call the service, then let the event loop run before looking at results. The
 * route epoch rises when the input route changes, while changes of the output alone are signalled
 * without moving it. Probes of the microphone format run on the thread pool and must be released
 * and drained before a test ends.
 */
#include "support/AudioWorld.h"

#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Input/Devices/AudioInputSettings.h"
#include "Voice/Input/Devices/AudioRouteReporter.h"

#include <QSignalSpy>
#include <QThreadPool>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// Keeps the reports in order of arrival, so tests can check both their number and their content.
// The service is handed a pointer to it, so a test declares it before the service and it is
// destroyed after it.
struct RecordingRouteReporter final : AudioRouteReporter {
    // The members stand in the same order as the parameters of updateAudioRouteContext, because
    // the call is stored with a plain brace list. Swapping two members of the same type would go
    // unnoticed by the compiler.
    struct Call {
        quint64 epoch;
        QString transport;
        bool outputIsBluetooth;
        int deviceCount;
        bool pin;
        bool override;
    };
    QList<Call> calls;
    void updateAudioRouteContext(quint64 epoch, const QString &transport, bool outputIsBluetooth, int deviceCount,
                                 bool pin, bool override) override
    {
        calls.append({epoch, transport, outputIsBluetooth, deviceCount, pin, override});
    }
};

// Keeps the order of the devices, which lets the sorting test compare whole lists.
QStringList uids(const QList<AudioInputDevice> &devices)
{
    QStringList list;
    for (const auto &device : devices)
        list.append(device.id);
    return list;
}

// Runs the queued listener tasks.
void settle()
{
    // One pass may queue further events, so several are made. processEvents does not wait for
    // other threads: a result still being read on the pool needs QTRY_COMPARE or waitForDone
    // before this.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}
}

class TestAudioInputDeviceService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstReadPublishesBothRoutesThenQuietReadsPublishNothing()
    {
        AudioWorld world;
        RecordingRouteReporter reporter;
        // Construction alone performs the first read, which is why the epoch is already 1 below
        // without any call to refresh.
        AudioInputDeviceService service(world.queries, world.settings, world.clock, world.log, world.faults, &reporter);

        QCOMPARE(service.routeEpoch(), 1u);
        QCOMPARE(service.snapshot().epoch, 1u);
        QCOMPARE(service.snapshot().effectiveInputUID, world.uid(world.builtInMic));
        QCOMPARE(service.snapshot().defaultOutputUID, world.uid(world.speakers));
        // Input and output both went from nothing to a device, yet a single transition entry
        // covers the two.
        QCOMPARE(world.log.steps(), QStringList{u"audio_route_transition"_s});
        const auto payload = world.log.entries().constFirst().payload;
        QCOMPARE(payload.value(u"from_uid_prefix"_s).toString(), u"none"_s);
        // Only the first eight characters of a UID reach the log: "alsa_input.pci.analog-stereo"
        // becomes "alsa_inp". A missing previous device is written as the word "none".
        QCOMPARE(payload.value(u"to_uid_prefix"_s).toString(), u"alsa_inp"_s);
        QCOMPARE(payload.value(u"device_count"_s).toInt(), 3); // the speakers have no input
        QCOMPARE(reporter.calls.size(), 1);
        QCOMPARE(reporter.calls[0].transport, u"wired_or_builtin"_s);

        // The spies are attached after construction, so they leave out the first read and count
        // only what the refresh below sends.
        QSignalSpy routes(&service, &AudioInputDeviceService::routeChanged);
        QSignalSpy outputs(&service, &AudioInputDeviceService::outputRouteChanged);
        QSignalSpy snapshots(&service, &AudioInputDeviceService::snapshotChanged);
        world.clock.advance(1000);
        // False means that the input route did not change. The snapshot is still replaced, with
        // the same epoch and a new timestamp, so listeners to snapshotChanged hear about quiet
        // reads too.
        QVERIFY(!service.refresh());
        QCOMPARE(service.routeEpoch(), 1u);
        QCOMPARE(snapshots.size(), 1);
        QCOMPARE(service.snapshot().timestamp, world.clock.now());
        QCOMPARE(routes.size() + outputs.size(), 0);
        QCOMPARE(world.log.entries().size(), 1);
        QCOMPARE(world.hardware.resyncCount(), 1); // refresh asks the server too
    }

    void hotPlugMovesTheEpochOncePerSignatureChange()
    {
        AudioWorld world;
        AudioInputDeviceService service(world.queries, world.settings, world.clock, world.log, world.faults);
        QSignalSpy routes(&service, &AudioInputDeviceService::routeChanged);
        QSignalSpy gone(&service, &AudioInputDeviceService::deviceDisappeared);
        QSignalSpy back(&service, &AudioInputDeviceService::deviceReappeared);
        QSignalSpy changes(&service, &AudioInputDeviceService::didChange);

        // A new microphone that is not the default: listed, but the route stays.
        const auto webcam = world.hardware.addDevice({u"alsa_input.usb-Webcam"_s, u"Webcam"_s, AudioTransport::usb, 16000, 1, 0});
        // Adding the device does not run the service's handler; the notification does that,
        // through tasks that settle lets through.
        world.hardware.fireTopology();
        settle();
        QCOMPARE(service.routeEpoch(), 1u);
        // A device counts as having reappeared even if it was never seen before. The several
        // topology notifications still give one signal, because the later reads find nothing new.
        QCOMPARE(back.size(), 1);
        QCOMPARE(back[0][0].toString(), u"alsa_input.usb-Webcam"_s);
        QVERIFY(world.queries.lastTopologyEventAt().has_value());

        // The default microphone leaves and the webcam becomes the default: three notifications,
        // one route change.
        const QString builtIn = world.uid(world.builtInMic);
        world.hardware.removeDevice(world.builtInMic);
        // Both hardware changes are made before any notification, so the first read already sees
        // the final state. The route goes straight from the built-in microphone to the webcam,
        // with no step in between.
        world.hardware.setDefaultInput(webcam);
        world.hardware.fireTopology();
        settle();
        QCOMPARE(service.routeEpoch(), 2u);
        QCOMPARE(routes.size(), 1);
        const auto change = routes[0][0].value<RouteChange>();
        // The change carries the new epoch, the old UID and the new UID. The old UID was saved
        // before the removal, when it could still be looked up.
        QCOMPARE(change, (RouteChange{2, builtIn, u"alsa_input.usb-Webcam"_s}));
        QCOMPARE(gone.size(), 1);
        QCOMPARE(gone[0][0].toString(), u"alsa_input.pci.analog-stereo"_s);
        // This spy has been listening since before the webcam arrived, so the single signal is the
        // total for both steps of the test.
        QCOMPARE(changes.size(), 1);
        QVERIFY(!uids(service.devices()).contains(u"alsa_input.pci.analog-stereo"_s));
    }

    void unplugAndReplugRestartsTheArrivalClock()
    {
        AudioWorld world;
        AudioInputDeviceService service(world.queries, world.settings, world.clock, world.log, world.faults);
        const QString usb = world.uid(world.usbMic);
        // No arrival time is known for a device found by the first read. The answer is nullopt
        // rather than zero, which would look like a device plugged in just now.
        QCOMPARE(service.timeSinceDeviceArrival(usb), std::nullopt); // present at launch

        QSignalSpy gone(&service, &AudioInputDeviceService::deviceDisappeared);
        QSignalSpy back(&service, &AudioInputDeviceService::deviceReappeared);
        // A copy of the scripted device is kept so that the same UID can come back. Arrivals are
        // looked up by UID, so the result does not depend on which numeric ID the device gets on
        // its return.
        const auto saved = world.hardware.device(world.usbMic);
        world.hardware.removeDevice(world.usbMic);
        world.hardware.fire(AudioHardwareProperty::devices);
        settle();
        world.clock.advance(5000);
        world.hardware.addDevice(saved);
        world.hardware.fire(AudioHardwareProperty::devices);
        settle();
        world.clock.advance(1500);

        QCOMPARE(gone.size(), 1);
        QCOMPARE(back.size(), 1);
        // The clock takes milliseconds and the answer is in seconds. The device returned at 5000
        // and is asked about at 6500, which gives 1.5; the time it spent away is not counted.
        QCOMPARE(service.timeSinceDeviceArrival(usb), 1.5);
    }

    void devicesFoundWhenTheServerFirstAnswersAreNoHotPlug()
    {
        AudioWorld world;
        // A list that cannot be read differs from an empty one. If the service took it for empty,
        // each device would look newly plugged in as soon as the server answered.
        world.hardware.setDeviceListUnreadable(true); // still connecting at launch
        AudioInputDeviceService service(world.queries, world.settings, world.clock, world.log, world.faults);
        QVERIFY(service.devices().isEmpty());
        QSignalSpy back(&service, &AudioInputDeviceService::deviceReappeared);
        world.hardware.setDeviceListUnreadable(false);
        world.hardware.fireTopology();
        settle();
        QCOMPARE(service.devices().size(), 3);
        // The first readable list serves as the starting point, just like a normal first read: the
        // devices are listed, but no arrival is signalled and no arrival time is kept.
        QCOMPARE(back.size(), 0);
        QCOMPARE(service.timeSinceDeviceArrival(world.uid(world.usbMic)), std::nullopt);
    }

    void topologyLogIsThrottledToOneLinePerSecond()
    {
        AudioWorld world;
        AudioInputDeviceService service(world.queries, world.settings, world.clock, world.log, world.faults);
        QSignalSpy snapshots(&service, &AudioInputDeviceService::snapshotChanged);
        for (int i = 0; i < 10; ++i) {
            world.hardware.fire(AudioHardwareProperty::devices);
            // Settling before the clock moves makes each notification be handled at its own time:
            // 0, 50 and so on up to 450 ms, all within one second of the first.
            settle();
            world.clock.advance(50);
        }
        QCOMPARE(snapshots.size(), 10); // every notification is re-read
        QCOMPARE(world.log.steps().count(u"coreaudio_topology_event"_s), 1);

        world.clock.advance(1000);
        world.hardware.fire(AudioHardwareProperty::devices);
        settle();
        const auto lines = world.log.entries(EventKind::gateDrop);
        QCOMPARE(world.log.steps().count(u"coreaudio_topology_event"_s), 2);
        // The first of the ten notifications was logged and the other nine were only counted. The
        // eleventh, at 1500 ms, is past the one second limit, so it writes a line and reports
        // those 9.
        QCOMPARE(lines.constLast().payload.value(u"coalesced_since_last"_s).toInt(), 9);
    }

    void outputOnlyChangeKeepsTheEpoch()
    {
        AudioWorld world;
        AudioInputDeviceService service(world.queries, world.settings, world.clock, world.log, world.faults);
        QSignalSpy outputs(&service, &AudioInputDeviceService::outputRouteChanged);
        // No notification is fired in this test. The refresh itself has to notice the new rate by
        // comparing the output with its last reading.
        world.hardware.updateDevice(world.speakers, [](auto &device) { device.rate = 44100; });
        // The result is false although outputRouteChanged is sent, so a caller must not read false
        // as "nothing changed".
        QVERIFY(!service.refresh());
        QCOMPARE(service.routeEpoch(), 1u);
        QCOMPARE(outputs.size(), 1);
        const auto payload = world.log.entries().constLast().payload;
        QCOMPARE(payload.value(u"signature_changed"_s).toBool(), false);
        QCOMPARE(payload.value(u"output_changed"_s).toBool(), true);

        // The device, its rate and its transport stay as they were; a different active port is
        // enough to count as a new output route.
        world.hardware.updateDevice(world.speakers, [](auto &device) { device.dataSource = 2; });
        service.refresh();
        QCOMPARE(outputs.size(), 2);
    }

    // Each row pairs one change to the speakers with the property and scope under which it is
    // announced. Rate and transport belong to the whole device, while layout and port belong to
    // its output side.
    void outputPropertiesAreHandledAsTopology_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<AudioDeviceProperty>("property");
        QTest::addColumn<AudioScope>("scope");
        QTest::newRow("nominal rate") << u"rate"_s << AudioDeviceProperty::nominalSampleRate << AudioScope::global;
        QTest::newRow("transport") << u"transport"_s << AudioDeviceProperty::transportType << AudioScope::global;
        QTest::newRow("output layout") << u"layout"_s << AudioDeviceProperty::streamConfiguration << AudioScope::output;
        QTest::newRow("active port") << u"port"_s << AudioDeviceProperty::dataSource << AudioScope::output;
    }

    void outputPropertiesAreHandledAsTopology()
    {
        QFETCH(QString, change);
        QFETCH(AudioDeviceProperty, property);
        QFETCH(AudioScope, scope);
        AudioWorld world;
        AudioInputDeviceService service(world.queries, world.settings, world.clock, world.log, world.faults);
        QCOMPARE(service.observedOutputDeviceID(), world.speakers);
        QSignalSpy outputs(&service, &AudioInputDeviceService::outputRouteChanged);
        // Removes the transition entry of the first read, so the exact list of steps below
        // contains only what this change caused.
        world.log.clear();

        // The value changes before the announcement, because the service reads the hardware again
        // when notified and would otherwise find nothing different.
        world.hardware.updateDevice(world.speakers, [&change](auto &device) {
            if (change == u"rate"_s)
                device.rate = 44100;
            if (change == u"transport"_s)
                device.transport = AudioTransport::usb;
            if (change == u"layout"_s)
                device.outputChannels = 6;
            if (change == u"port"_s)
                device.dataSource = 2;
        });
        world.hardware.fireDeviceProperty(world.speakers, property, scope);
        settle();

        QCOMPARE(outputs.size(), 1);
        // The signal carries an optional UID, so the argument must be unpacked as exactly that
        // type. The UID itself is the same as before, since only a property of the device changed.
        QCOMPARE(qvariant_cast<std::optional<QString>>(outputs[0][0]), world.uid(world.speakers));
        QCOMPARE(service.routeEpoch(), 1u);
        // The order counts: the notification is logged when it arrives, and the transition only
        // after the read that it causes.
        QCOMPARE(world.log.steps(), (QStringList{u"coreaudio_topology_event"_s, u"audio_route_transition"_s}));
        // The same device stays observed: its listeners are not added twice.
        QCOMPARE(world.hardware.deviceListeners(world.speakers), 4);
    }

    void observationFollowsTheDefaultOutput()
    {
        AudioWorld world;
        auto &hardware = world.hardware;
        // Held by pointer so that the test can destroy the service while the hardware lives on,
        // and then count the listeners left behind.
        auto service = std::make_unique<AudioInputDeviceService>(world.queries, world.settings, world.clock, world.log,
                                                                  world.faults);
        // The speakers have no microphone beside them: only their own four properties.
        QCOMPARE(service->observedOutputDeviceID(), world.speakers);
        QCOMPARE(hardware.deviceListeners(world.speakers), 4);

        // Changing the default and announcing it are separate steps; the service moves its
        // listeners when it handles the announcement.
        hardware.setDefaultOutput(world.headset);
        hardware.fire(AudioHardwareProperty::defaultOutputDevice);
        settle();
        QCOMPARE(service->observedOutputDeviceID(), world.headset);
        // The old device must lose its listeners when the new one gets them. Otherwise events from
        // a device no longer in use would keep causing reads, and switching back would add a
        // second set.
        QCOMPARE(hardware.deviceListeners(world.speakers), 0);
        // The headset's microphone layout and format are watched too.
        QCOMPARE(hardware.deviceListeners(world.headset), 6);

        // An unreadable default output leaves nothing observed; the next readable one is taken up.
        hardware.setDefaultOutput(0);
        hardware.fire(AudioHardwareProperty::defaultOutputDevice);
        settle();
        // Nothing is kept from the headset while there is no default output, so the service must
        // manage without an observed device until the next announcement.
        QCOMPARE(service->observedOutputDeviceID(), std::nullopt);
        QCOMPARE(hardware.deviceListeners(world.headset), 0);
        hardware.setDefaultOutput(world.speakers);
        hardware.fire(AudioHardwareProperty::defaultOutputDevice);
        settle();
        QCOMPARE(service->observedOutputDeviceID(), world.speakers);

        service.reset();
        // The destructor takes its listeners away. The hardware outlives the service here, so a
        // listener left in place would call into a destroyed object.
        QCOMPARE(hardware.deviceListeners(world.speakers), 0);
    }

    void inputStreamReady_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("sent");
        QTest::newRow("headset, format readable") << u"headset"_s << u"readable"_s << true;
        // In this row the test sets no format at all, and a device without one is unreadable to
        // the probe.
        QTest::newRow("headset, format unreadable") << u"headset"_s << u"unreadable"_s << false;
        // Here the read succeeds but reports zero channels, which is still not a usable
        // microphone. A successful read alone is not enough for the signal.
        QTest::newRow("headset, no channels") << u"headset"_s << u"no channels"_s << false;
        QTest::newRow("headset, read hangs past the bound") << u"headset"_s << u"hangs"_s << false;
        // This output has no input side, so the expected result is that no format is read at all,
        // not that a read fails.
        QTest::newRow("speakers without a microphone") << u"speakers"_s << u"readable"_s << false;
    }

    void inputStreamReady()
    {
        QFETCH(QString, output);
        QFETCH(QString, format);
        QFETCH(bool, sent);
        AudioWorld world;
        auto &hardware = world.hardware;
        const AudioDeviceID device = output == u"headset"_s ? world.headset : world.speakers;
        if (format != u"unreadable"_s)
            hardware.setStreamFormat(device, AudioStreamFormat{16000, format == u"no channels"_s ? 0u : 1u});
        // The hang and the default output are set before the service exists, because the first
        // probe starts with its construction.
        hardware.setStreamFormatHangs(format == u"hangs"_s);
        hardware.setDefaultOutput(device);
        AudioInputDeviceService service(world.queries, world.settings, world.clock, world.log, world.faults);
        QSignalSpy ready(&service, &AudioInputDeviceService::inputStreamReady);

        if (sent) {
            // The answer comes back from a pool thread through the event loop. QTRY_COMPARE keeps
            // that loop running, and the spy attached after construction is still in time.
            QTRY_COMPARE(ready.size(), 1);
            QCOMPARE(ready[0][0].toString(), world.uid(device));
            return;
        }
        if (output == u"speakers"_s) {
            QCOMPARE(hardware.streamFormatReads(), 0);
            return;
        }
        // Waits until the read has begun. Only then does advancing the clock to the time limit
        // meet a probe that is really waiting.
        QTRY_COMPARE(hardware.streamFormatReads(), 1);
        settle();
        // The probe's limit follows the world's clock, so the whole timeout passes here without
        // the test having to sleep.
        world.clock.advance(AudioInputDeviceService::inputStreamProbeTimeoutMs);
        settle();
        // A late answer, even a good one, changes nothing.
        hardware.setStreamFormatHangs(false);
        // The order is release, drain, settle. The released read finishes on the pool and its
        // answer is then delivered by the event loop. Checking for zero signals any earlier would
        // pass simply because nothing had arrived yet.
        QThreadPool::globalInstance()->waitForDone();
        settle();
        QCOMPARE(ready.size(), 0);
    }

    void inputStreamReadyFollowsTheMicrophoneAndTheOutput()
    {
        AudioWorld world;
        auto &hardware = world.hardware;
        hardware.setDefaultOutput(world.headset);
        AudioInputDeviceService service(world.queries, world.settings, world.clock, world.log, world.faults);
        QSignalSpy ready(&service, &AudioInputDeviceService::inputStreamReady);
        // The headset has no format yet, so this first read ends without a signal. It is waited
        // for so that the later counts start from a known number.
        QTRY_COMPARE(hardware.streamFormatReads(), 1);

        // The headset's microphone comes up later: its format change is announced and probed.
        hardware.setStreamFormat(world.headset, AudioStreamFormat{16000, 1});
        // This notification causes the second read, which finds one channel at 16000 Hz and leads
        // to the first signal.
        hardware.fireDeviceProperty(world.headset, AudioDeviceProperty::streamFormat, AudioScope::input);
        QTRY_COMPARE(ready.size(), 1);
        QCOMPARE(ready[0][0].toString(), world.uid(world.headset));

        // A probe still waiting when the output moves on is dropped.
        hardware.setStreamFormatHangs(true);
        hardware.fireDeviceProperty(world.headset, AudioDeviceProperty::nominalSampleRate, AudioScope::global);
        // The third read must have started, and be held, before the output moves. If the output
        // moved first, there would be no waiting probe to drop.
        QTRY_COMPARE(hardware.streamFormatReads(), 3);
        hardware.setDefaultOutput(world.speakers);
        hardware.fire(AudioHardwareProperty::defaultOutputDevice);
        settle();
        QCOMPARE(service.observedOutputDeviceID(), world.speakers);
        hardware.setStreamFormatHangs(false);
        QThreadPool::globalInstance()->waitForDone();
        settle();
        // Still the one signal from the second read. The third read would have had a good format
        // to report, but it was made for a device that is no longer the output.
        QCOMPARE(ready.size(), 1);
    }

    // A headset that drops its microphone (a switch to its music profile) keeps its speakers as
    // the default output: a probe still reading when the microphone left announces nothing.
    void aMicrophoneGoneWhileProbedIsNotAnnounced()
    {
        AudioWorld world;
        auto &hardware = world.hardware;
        hardware.setDefaultOutput(world.headset);
        // The format is a good one from the start, so the missing signal at the end cannot be
        // blamed on the answer. Only the loss of the microphone can explain it.
        hardware.setStreamFormat(world.headset, AudioStreamFormat{16000, 1});
        hardware.setStreamFormatHangs(true);
        AudioInputDeviceService service(world.queries, world.settings, world.clock, world.log, world.faults);
        QSignalSpy ready(&service, &AudioInputDeviceService::inputStreamReady);
        QTRY_COMPARE(hardware.streamFormatReads(), 1);

        hardware.updateDevice(world.headset, [](auto &device) { device.inputChannels = 0; });
        hardware.fire(AudioHardwareProperty::devices);
        settle();
        // The headset is still the observed output, so comparing the device alone would not reject
        // the late answer. Whether it still has an input must be checked as well.
        QCOMPARE(service.observedOutputDeviceID(), world.headset);
        hardware.setStreamFormatHangs(false);
        QThreadPool::globalInstance()->waitForDone();
        settle();
        QCOMPARE(ready.size(), 0);
    }

    // The order of choice is the runtime override, then the selection, then the system default. An
    // absent device at either of the first two steps leads straight to the default.
    void effectiveInput_data()
    {
        QTest::addColumn<QString>("selected"); // "" = none; "gone" = a device not present
        QTest::addColumn<QString>("override");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("expectedBluetooth");

        QTest::newRow("no choice: system default") << "" << "" << "builtin" << false;
        QTest::newRow("selection present") << "usb" << "" << "usb" << false;
        QTest::newRow("selection unplugged: default") << "gone" << "" << "builtin" << false;
        QTest::newRow("override wins over selection") << "usb" << "bt" << "bt" << true;
        // The selected USB microphone is present and still not used: an override that cannot be
        // met falls back to the system default, not to the next choice.
        QTest::newRow("override unplugged: default, not selection") << "usb" << "gone" << "builtin" << false;
    }

    void effectiveInput()
    {
        QFETCH(QString, selected);
        QFETCH(QString, override);
        QFETCH(QString, expected);
        QFETCH(bool, expectedBluetooth);
        AudioWorld world;
        // The table uses short words because the real UIDs come from a world, and that is built
        // anew for each row.
        const QHash<QString, QString> names{{u"builtin"_s, world.uid(world.builtInMic)},
                                            {u"usb"_s, world.uid(world.usbMic)},
                                            {u"bt"_s, world.uid(world.headset)},
                                            {u"gone"_s, u"alsa_input.usb-Unplugged"_s}};
        AudioInputDeviceService service(world.queries, world.settings, world.clock, world.log, world.faults);
        // The selection has to come first. select() removes a runtime override, so the opposite
        // order would lose the override before the checks.
        if (!selected.isEmpty())
            service.select(names[selected], true);
        if (!override.isEmpty())
            service.setRuntimeOverride(names[override]);

        QCOMPARE(service.snapshot().effectiveInputUID, names[expected]);
        QCOMPARE(service.snapshot().effectiveInputIsBluetooth, expectedBluetooth);
        // Called without an object: this answer is shared by the whole class and has to agree with
        // the snapshot of the service that updated it last.
        QCOMPARE(AudioInputDeviceService::cachedEffectiveInputIsBluetooth(), expectedBluetooth);
        QCOMPARE(service.currentInputIsBluetoothFromSnapshot(), expectedBluetooth);
    }

    void selectionAndOverrideFollowTheirRules()
    {
        AudioWorld world;
        AudioInputDeviceService service(world.queries, world.settings, world.clock, world.log, world.faults);
        QSignalSpy changes(&service, &AudioInputDeviceService::didChange);
        const QString usb = world.uid(world.usbMic);

        // With true the selection is also written to the settings. With false, as used further
        // down, it is held by the service alone.
        service.select(usb, true);
        QCOMPARE(world.settings.get(AudioInputSettings::selectedUID), usb);
        QCOMPARE(changes.size(), 1);
        service.select(usb, true); // same selection, no override: nothing
        QCOMPARE(changes.size(), 1);

        service.setRuntimeOverride(world.uid(world.headset));
        QCOMPARE(changes.size(), 2);
        // Choosing a device by hand ends the override even when the choice itself is the same as
        // before. That is why this call signals a change while the earlier repeat did not.
        service.select(usb, true); // same selection but an override: the override goes
        QCOMPARE(service.runtimeOverrideUID(), std::nullopt);
        QCOMPARE(changes.size(), 3);
        service.clearRuntimeOverride(); // nothing to clear
        QCOMPARE(changes.size(), 3);

        service.select(std::nullopt, true);
        // Choosing nothing removes the setting instead of storing an empty string, so isSet can
        // tell whether a choice was saved.
        QVERIFY(!world.settings.isSet(AudioInputSettings::selectedUID));
        service.select(usb, false);
        QVERIFY(!world.settings.isSet(AudioInputSettings::selectedUID));

        // A new service starts from the saved selection.
        const QString headset = world.uid(world.headset);
        service.select(headset, true);
        // Built on the same settings while the first service is still alive. It gets the headset
        // from what was saved, not from the other object.
        AudioInputDeviceService again(world.queries, world.settings, world.clock, world.log, world.faults);
        QCOMPARE(again.selectedUID(), headset);
        QCOMPARE(again.snapshot().preferredInputUID, headset);
    }

    void pinsAreStoredAndTheGlobalPinIsTheSelection()
    {
        AudioWorld world;
        AudioInputDeviceService service(world.queries, world.settings, world.clock, world.log, world.faults);
        QSignalSpy pins(&service, &AudioInputDeviceService::pinChanged);
        world.log.clear();

        // An empty UID means the same as no pin. As nothing was stored before, this is no change
        // and must leave both the signal and the log silent.
        service.setPin(u""_s, DeviceMode::ambient); // nothing stored, nothing given
        QCOMPARE(pins.size(), 0);
        QCOMPARE(world.log.entries().size(), 0);

        const QString usb = world.uid(world.usbMic);
        service.setPin(usb, DeviceMode::ambient);
        QCOMPARE(world.settings.string(u"nolvar.audioInput.pin.ambient"_s), usb);
        QCOMPARE(pins.size(), 1);
        // The change holds the mode, the previous UID and the new one. A missing previous pin is
        // nullopt here but is written as the word "nil" in the log payload.
        QCOMPARE(pins[0][0].value<PinChange>(), (PinChange{DeviceMode::ambient, std::nullopt, usb}));
        const auto logged = world.log.entries().constLast();
        QCOMPARE(logged.kind, EventKind::perfStep);
        QCOMPARE(logged.message, u"Device pin set: mode=ambient uid="_s + usb);
        QCOMPARE(logged.payload.value(u"previous_uid"_s).toString(), u"nil"_s);

        service.setPin(std::nullopt, DeviceMode::ambient);
        // Removing a pin deletes its key. The signal then carries the old UID with nullopt as the
        // new value, so a receiver can see what was removed.
        QVERIFY(!world.settings.contains(u"nolvar.audioInput.pin.ambient"_s));
        QCOMPARE(pins.constLast()[0].value<PinChange>(), (PinChange{DeviceMode::ambient, usb, std::nullopt}));

        // This one call updates two saved values, the global pin and the selection. They have to
        // stay equal, or the next start would pick a different microphone from the one pinned.
        service.setPin(usb, DeviceMode::global);
        QCOMPARE(service.selectedUID(), usb);
        QCOMPARE(world.settings.get(AudioInputSettings::selectedUID), usb);
        QCOMPARE(world.settings.string(u"nolvar.audioInput.pin.global"_s), usb);
    }

    void deviceListIsSortedWithTheDefaultFirst()
    {
        AudioWorld world;
        // This name and the next differ only in letter case. The UIDs run in the opposite order to
        // the expected result, which shows that a tie is not settled by UID.
        world.hardware.addDevice({u"b-upper"_s, u"ZOOM H1"_s, AudioTransport::usb, 48000, 2, 0});
        world.hardware.addDevice({u"a-lower"_s, u"zoom h1"_s, AudioTransport::usb, 48000, 2, 0});
        // The monitor, by its transport, and the aggregate, by its name, are not for users to
        // choose, so neither appears in the expected list.
        world.hardware.addDevice({u"monitor"_s, u"Monitor of Speakers"_s, AudioTransport::virtualDevice, 48000, 2, 0});
        world.hardware.addDevice({u"aggregate"_s, u"CADefaultDeviceAggregate-1"_s, AudioTransport::usb, 48000, 2, 0});
        ScriptedAudioHardware::Device nameless{u"nameless"_s, {}, AudioTransport::usb, 48000, 1, 0};
        // A device whose name cannot be read stays in the list and shows its UID instead. One
        // whose UID cannot be read is left out, since it could not be selected or saved.
        nameless.nameUnreadable = true;
        world.hardware.addDevice(nameless);
        ScriptedAudioHardware::Device noUID{u"hidden"_s, u"Hidden"_s, AudioTransport::usb, 48000, 1, 0};
        noUID.uidUnreadable = true;
        world.hardware.addDevice(noUID);
        world.hardware.setDefaultInput(world.usbMic);
        AudioInputDeviceService service(world.queries, world.settings, world.clock, world.log, world.faults);

        // The default comes first whatever its name is. "nameless" stands ahead of "ZOOM H1",
        // which a comparison by character code would reverse, so letter case is ignored in the
        // sorting.
        QCOMPARE(uids(service.devices()),
                 (QStringList{world.uid(world.usbMic), world.uid(world.builtInMic), u"nameless"_s,
                              world.uid(world.headset), u"b-upper"_s, u"a-lower"_s}));
        QVERIFY(service.devices().constFirst().isSystemDefault);
        QCOMPARE(service.devices()[2].name, u"nameless"_s);
    }

    void displayTexts()
    {
        AudioWorld world;
        AudioInputDeviceService service(world.queries, world.settings, world.clock, world.log, world.faults);
        QCOMPARE(service.currentDisplayName(), u"Default"_s);
        QCOMPARE(service.subtitleForGeneralPane(), u"Built-in Audio Microphone (system default) · 16 kHz mono"_s);

        // A selection that is not plugged in gives the same texts as no selection at all, because
        // the text names the device really in use and not the saved one.
        service.select(u"alsa_input.usb-Unplugged"_s, true);
        QCOMPARE(service.currentDisplayName(), u"Default"_s);
        QCOMPARE(service.subtitleForGeneralPane(), u"Built-in Audio Microphone (system default) · 16 kHz mono"_s);

        service.select(world.uid(world.usbMic), true);
        // The short name drops the word "Microphone", while the subtitle below keeps the full
        // name. The system default note is missing because the user chose this device.
        QCOMPARE(service.currentDisplayName(), u"Yeti USB"_s);
        QCOMPARE(service.subtitleForGeneralPane(), u"Yeti USB Microphone · 16 kHz mono"_s);

        world.hardware.setDefaultInput(0);
        service.select(std::nullopt, true);
        // Neither a selection nor a default device is left to name, so a general phrase takes its
        // place. The format part stays the same in all the subtitles checked here, even with no
        // device.
        QCOMPARE(service.subtitleForGeneralPane(), u"System default · 16 kHz mono"_s);
    }

    void routeReporterHearsEveryEpoch()
    {
        AudioWorld world;
        RecordingRouteReporter reporter;
        world.hardware.setDefaultOutput(world.headset);
        AudioInputDeviceService service(world.queries, world.settings, world.clock, world.log, world.faults, &reporter);
        // The override moves the input from the built-in microphone to the headset. That is the
        // second epoch and therefore the second report, after the one from construction.
        service.setRuntimeOverride(world.uid(world.headset));
        QCOMPARE(reporter.calls.size(), 2);
        const auto last = reporter.calls.constLast();
        QCOMPARE(last.epoch, 2u);
        QCOMPARE(last.transport, u"bluetooth"_s);
        QVERIFY(last.outputIsBluetooth);
        QVERIFY(last.override);
        // An override is reported as its own flag and does not count as a pin, even though both
        // name a device explicitly.
        QVERIFY(!last.pin);

        // No notification is fired for the lost default. Clearing the override makes the service
        // read again, and with neither an override nor a default input the transport is reported
        // as "none".
        world.hardware.setDefaultInput(0);
        service.clearRuntimeOverride();
        QCOMPARE(reporter.calls.constLast().transport, u"none"_s);
    }
};

QTEST_GUILESS_MAIN(TestAudioInputDeviceService)
#include "tst_audio_input_device_service.moc"
