/*
 * Drives the Bluetooth output repair against scripted audio hardware and a manual clock, from the
 * request through the profile switch and the dwell to the logged outcome. A result has three
 * forms: nullopt when no repair was started, true when the headset came back in stereo, and false
 * when a repair was tried and failed. Tests start a request, change the scripted devices while it
 * waits, then advance the clock, because the dwell ends only when the test moves time. The last
 * test checks the name matching on its own, without a world.
 */
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Input/Devices/BluetoothOutputRepair.h"

#include "support/AudioWorld.h"
#include "support/TaskProbe.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// The world with the headset as the output, stuck in hands-free mode at 16 kHz.
struct RepairWorld {
    // Must stay declared before the repair, which is constructed from this world's queries, clock
    // and log; members are initialised in declaration order and destroyed in reverse.
    AudioWorld world;
    BluetoothOutputRepair repair{world.queries, world.clock, world.log};

    RepairWorld() { world.hardware.setDefaultOutput(world.headset); }

    // Each call makes a new request on the same repair object, so a test can overlap two of them.
    // The reason text passed here is what the logged payload must carry later.
    auto start() { return TaskProbe<std::optional<bool>>::start(repair.repairWedgedBluetoothOutput(u"dead_headset_pre_reclaim"_s)); }
};
}

// Qt Test runs a slot once per row of the slot with the same name plus "_data". Each run builds
// its own RepairWorld, so device changes and log entries don't carry over between rows.
class TestBluetoothOutputRepair : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nothingToRepair_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::newRow("headset already in stereo") << u"stereo"_s;
        QTest::newRow("wired output at 16 kHz") << u"wired"_s;
        QTest::newRow("rate unreadable") << u"unreadable"_s;
    }

    void nothingToRepair()
    {
        QFETCH(QString, situation);
        RepairWorld w;
        if (situation == u"stereo"_s)
            w.world.hardware.updateDevice(w.world.headset, [](auto &d) { d.rate = 48000; });
        // A low rate alone must not trigger a repair: here the output really is at 16 kHz, but it
        // is the speakers and not the headset.
        if (situation == u"wired"_s) {
            w.world.hardware.updateDevice(w.world.speakers, [](auto &d) { d.rate = 16000; });
            w.world.hardware.setDefaultOutput(w.world.speakers);
        }
        if (situation == u"unreadable"_s)
            w.world.hardware.updateDevice(w.world.headset, [](auto &d) { d.rateUnreadable = true; });

        const auto probe = w.start();
        // The clock has not been advanced, so the request must end without entering the dwell.
        QVERIFY(probe->finished());
        // The probe's value is itself an optional, so one dereference gives the inner result, and
        // nullopt there means "nothing to do" as opposed to a failed repair.
        QCOMPARE(*probe->value(), std::nullopt);
        QVERIFY(w.world.log.entries().isEmpty());
        QCOMPARE(w.world.hardware.profileSwitches(), 0);
    }

    void repairOutcomes_data()
    {
        // An empty string leaves the headset alone after the switch. In afterRate, 0 is what an
        // unreadable rate is reported as, and -1 marks the row with no headset left to read, which
        // skips the rate checks.
        QTest::addColumn<QString>("duringDwell");
        QTest::addColumn<std::optional<bool>>("result");
        QTest::addColumn<QString>("step");
        QTest::addColumn<double>("afterRate");
        QTest::newRow("back in stereo") << QString() << std::optional<bool>(true) << u"bt_output_repair_succeeded"_s << 48000.0;
        QTest::newRow("still wedged") << u"stays at 16 kHz"_s << std::optional<bool>(false) << u"bt_output_repair_still_wedged"_s << 16000.0;
        QTest::newRow("rate unreadable afterwards") << u"unreadable"_s << std::optional<bool>(false) << u"bt_output_repair_still_wedged"_s << 0.0;
        QTest::newRow("headset left") << u"left"_s << std::optional<bool>(false) << u"bt_output_repair_headset_left"_s << -1.0;
        QTest::newRow("headset back under a new id") << u"reconnected"_s << std::optional<bool>(true) << u"bt_output_repair_succeeded"_s << 48000.0;
        QTest::newRow("headset back under its stereo name") << u"renamed"_s << std::optional<bool>(true) << u"bt_output_repair_succeeded"_s << 44100.0;
    }

    void repairOutcomes()
    {
        QFETCH(QString, duringDwell);
        QFETCH(std::optional<bool>, result);
        QFETCH(QString, step);
        QFETCH(double, afterRate);
        RepairWorld w;
        auto &hw = w.world.hardware;
        // Gives the headset a hands-free name before the request, so the "renamed" row can bring
        // it back with the same AA_BB part and a different profile ending.
        hw.updateDevice(w.world.headset, [](auto &d) { d.uid = u"bluez_sink.AA_BB.handsfree_head_unit"_s; });

        const auto probe = w.start();
        // The switch has already been requested by the time start returns, while the result still
        // waits for the dwell.
        QVERIFY(!probe->finished());
        QCOMPARE(hw.profileSwitches(), 1);
        QCOMPARE(hw.bluetoothProfile(w.world.headset), BluetoothProfile::highQuality);
        // A second request while the first waits is turned away at once.
        const auto second = w.start();
        QVERIFY(second->finished());
        QCOMPARE(*second->value(), std::nullopt);

        // Copied after the switch and before any removal, so a headset added back has the state
        // the switch left it in; the "reconnected" row therefore expects 48000.
        ScriptedAudioHardware::Device back = hw.device(w.world.headset);
        if (duringDwell == u"stays at 16 kHz"_s)
            hw.updateDevice(w.world.headset, [](auto &d) { d.rate = 16000; });
        if (duringDwell == u"unreadable"_s)
            hw.updateDevice(w.world.headset, [](auto &d) { d.rateUnreadable = true; });
        // Covers "left", "reconnected" and "renamed": the device goes away in all three, and only
        // the latter two add it back below.
        if (duringDwell != QString() && duringDwell != u"stays at 16 kHz"_s && duringDwell != u"unreadable"_s)
            hw.removeDevice(w.world.headset);
        if (duringDwell == u"reconnected"_s)
            hw.addDevice(back);
        if (duringDwell == u"renamed"_s) {
            back.uid = u"bluez_sink.AA_BB.a2dp_sink"_s;
            back.rate = 44100;
            hw.addDevice(back);
        }

        // Pins the dwell to the millisecond: still pending at dwellMs - 1, finished at dwellMs.
        w.world.clock.advance(BluetoothOutputRepair::dwellMs - 1);
        QVERIFY(!probe->finished());
        w.world.clock.advance(1);
        QVERIFY(probe->finished());
        QCOMPARE(*probe->value(), result);
        QVERIFY(!w.repair.isRepairInFlight());

        // The exact list also proves that the second request, turned away above, logged no step of
        // its own.
        const QStringList steps{u"bt_output_repair_started"_s, step};
        QCOMPARE(w.world.log.steps(), steps);
        const auto last = w.world.log.entries().last();
        // Every row's result holds a value, so it can be dereferenced: true is logged as a
        // perfStep, false as a gateDrop.
        QCOMPARE(last.kind, *result ? EventKind::perfStep : EventKind::gateDrop);
        QCOMPARE(last.payload.value(u"reason"_s).toString(), u"dead_headset_pre_reclaim"_s);
        // For the "renamed" row this expects 16000 before, 44100 after and "44100 Hz" in the
        // message.
        if (afterRate >= 0) {
            QCOMPARE(last.payload.value(u"before_nominal_rate"_s).toDouble(), 16000.0);
            QCOMPARE(last.payload.value(u"after_nominal_rate"_s).toDouble(), afterRate);
            QVERIFY(last.message.contains(QString::number(qint64(afterRate)) + u" Hz"_s));
        }
        // Nothing moved the output elsewhere.
        QVERIFY(hw.defaultOutputWrites().isEmpty());
    }

    void refusedSwitchIsReportedWhateverTheRateSays()
    {
        RepairWorld w;
        w.world.hardware.refuseProfileSwitches(AudioStatus{13, u"Not supported"_s});
        const auto probe = w.start();
        // Whatever the headset's rate reads during what would have been the dwell…
        w.world.hardware.updateDevice(w.world.headset, [](auto &d) { d.rate = 48000; });
        // A dwell would have run out by now and read 48 kHz, so a repair that ignored the refusal
        // would return true here instead of false.
        w.world.clock.advance(2 * BluetoothOutputRepair::dwellMs);

        // …a refused switch is a failed repair, reported as such, without waiting.
        QVERIFY(probe->finished());
        QCOMPARE(*probe->value(), std::optional<bool>(false));
        QCOMPARE(w.world.log.steps(),
                 (QStringList{u"bt_output_repair_started"_s, u"bt_output_repair_profile_refused"_s}));
        const auto last = w.world.log.entries().last();
        QCOMPARE(last.kind, EventKind::gateDrop);
        // The hardware's own status code, 13 as set above, has to reach the log entry.
        QCOMPARE(last.payload.value(u"status"_s).toInt(), 13);
        QVERIFY(!w.repair.isRepairInFlight());
    }

    // The switch reaches the device model through the output it observes, as any other change of
    // the headset would: the route reports the headset back in stereo before the repair ends.
    void theDeviceModelSeesTheSwitch()
    {
        RepairWorld w;
        // Built before the repair starts, so that it is already observing the headset when the
        // profile changes.
        AudioInputDeviceService service(w.world.queries, w.world.settings, w.world.clock, w.world.log, w.world.faults);
        QCOMPARE(service.observedOutputDeviceID(), w.world.headset);
        QSignalSpy outputs(&service, &AudioInputDeviceService::outputRouteChanged);

        const auto probe = w.start();
        // Runs the event loop until the route change arrives. The manual clock stands still
        // meanwhile, so the repair is still in its dwell afterwards.
        QTRY_COMPARE(outputs.size(), 1);
        QCOMPARE(qvariant_cast<std::optional<QString>>(outputs[0][0]), w.world.uid(w.world.headset));
        QCOMPARE(w.world.log.steps().last(), u"audio_route_transition"_s);
        QVERIFY(!probe->finished());
        w.world.clock.advance(BluetoothOutputRepair::dwellMs);
        QCOMPARE(*probe->value(), std::optional<bool>(true));
    }

    void headsetNamesAcrossProfiles_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("same");
        QTest::newRow("same name") << u"bluez_sink.AA_BB.a2dp_sink"_s << u"bluez_sink.AA_BB.a2dp_sink"_s << true;
        // Only the ending differs, handsfree_head_unit against a2dp_sink, while bluez_sink.AA_BB
        // is shared, so both names mean one headset.
        QTest::newRow("other profile") << u"bluez_sink.AA_BB.handsfree_head_unit"_s << u"bluez_sink.AA_BB.a2dp_sink"_s << true;
        QTest::newRow("other headset") << u"bluez_sink.AA_BB.handsfree_head_unit"_s << u"bluez_sink.CC_DD.a2dp_sink"_s << false;
        QTest::newRow("its microphone") << u"bluez_sink.AA_BB.handsfree_head_unit"_s << u"bluez_source.AA_BB.handsfree_head_unit"_s << false;
        // These names also differ only in their last part, yet must not match: a shared beginning
        // counts only for Bluetooth names.
        QTest::newRow("not a headset") << u"alsa_output.pci.analog-stereo"_s << u"alsa_output.pci.hdmi-stereo"_s << false;
    }

    void headsetNamesAcrossProfiles()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, same);
        QCOMPARE(BluetoothOutputRepair::sameHeadset(before, after), same);
    }
};

QTEST_GUILESS_MAIN(TestBluetoothOutputRepair)
#include "tst_bluetooth_output_repair.moc"
