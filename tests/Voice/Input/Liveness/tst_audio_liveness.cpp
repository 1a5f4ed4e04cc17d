// The liveness watchdog on the manual clock: scripted buffer and level streams, the verdicts, the
// rebuilds asked of the ambient listener, escalation, the manual-restart hold-off and the incidents.
#include "support/AudioWorld.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Input/Liveness/AudioLivenessWatchdogService.h"
#include "support/KeyboardDictationMode.h"
#include "Voice/Input/Liveness/LivenessSettings.h"
#include "support/ScriptedAmbientListener.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace
{
const QString headsetUID = u"bluez_source.AA_BB"_s;
const QString micUID = u"alsa_input.pci.analog-stereo"_s;

// What reaches the watchdog each second of a scripted stream.
enum class Stream { digitalZeros, bluetoothDeadCarrier, quietLiveRoom, quietLiveBluetooth, nothing, liveSpeech };

struct Rig {
    AudioWorld world;
    AudioInputDeviceService devices{world.queries, world.settings, world.clock, world.log, world.faults};
    ScriptedAmbientListener ambient;
    KeyboardDictationMode modes;
    bool permissionGranted = true;
    AudioLivenessWatchdogService watchdog{{ambient, ambient, modes, devices, [this] { return permissionGranted; }},
                                          world.settings, world.clock, world.log, world.faults};
    int second = 0;

    Rig() { world.log.clear(); }

    void feed(Stream stream)
    {
        const int i = second;
        switch (stream) {
        case Stream::digitalZeros:
            watchdog.noteBufferReceived();
            break;
        case Stream::bluetoothDeadCarrier:
            watchdog.noteBufferReceived();
            watchdog.noteInputLivenessSample(-90.0f + float(i % 3) * 0.5f, 0.01f, 1, headsetUID, true);
            break;
        case Stream::quietLiveRoom:
            watchdog.noteBufferReceived();
            watchdog.noteInputLivenessSample(-78.0f + float(i % 4), 0.02f, 1, micUID, false);
            break;
        case Stream::quietLiveBluetooth:
            watchdog.noteBufferReceived();
            watchdog.noteInputLivenessSample(-84.0f + float(i % 5) * 2.0f, 0.02f, 1, headsetUID, true);
            break;
        case Stream::nothing:
            break;
        case Stream::liveSpeech:
            watchdog.noteBufferReceived();
            watchdog.noteLiveBuffer();
            break;
        }
    }

    // Feeds one second of the stream, then lets the clock (and the checks due) move one second.
    void run(int seconds, Stream stream)
    {
        for (int n = 0; n < seconds; ++n) {
            feed(stream);
            world.clock.advance(1000);
            ++second;
        }
    }

    [[nodiscard]] QVariantMap lastPayload(const QString &step) const
    {
        const QList<RecordingEventLog::Entry> entries = world.log.entries();
        for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
            if (it->payload.value(u"step"_s).toString() == step)
                return it->payload;
        }
        return {};
    }
};
}

class TestAudioLiveness : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void deadInputIsRebuiltOnceThenEscalates_data();
    void deadInputIsRebuiltOnceThenEscalates();
    void quietButLiveMicrophoneNeverAlarms_data();
    void quietButLiveMicrophoneNeverAlarms();
    void recoveryAfterTheRebuildClosesTheIncident_data();
    void recoveryAfterTheRebuildClosesTheIncident();
    void stuckMicrophoneRetriesSlowlyAndReportsMilestonesOnce();
    void manualRestartHoldsOffAutomaticRecovery();
    void standsDownWhenAudioIsNoLongerRequired();
    void carrierAndLiveEdges();
    void healthyPeakAndDegradedCapture();
};

void TestAudioLiveness::deadInputIsRebuiltOnceThenEscalates_data()
{
    QTest::addColumn<Stream>("stream");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("fallbackToBuiltIn");

    QTest::newRow("digital zeros") << Stream::digitalZeros << u"digitalSilence"_s << true;
    QTest::newRow("bluetooth dead carrier") << Stream::bluetoothDeadCarrier << u"bluetoothDeadCarrier"_s << true;
    QTest::newRow("no buffers at all") << Stream::nothing << u"digitalSilence"_s << true;
}

void TestAudioLiveness::deadInputIsRebuiltOnceThenEscalates()
{
    QFETCH(Stream, stream);
    QFETCH(QString, kind);
    QFETCH(bool, fallbackToBuiltIn);

    Rig rig;
    QSignalSpy unrecoverable(&rig.watchdog, &AudioLivenessWatchdogService::unrecoverable);
    rig.watchdog.start();

    // The check at 12 s still sees a live input; the one at 16 s does not.
    rig.run(13, stream);
    QVERIFY(rig.ambient.rebuilds.isEmpty());
    QCOMPARE(rig.watchdog.deadInputKind(), DeadInputKind::none);
    rig.run(3, stream);
    QCOMPARE(rig.ambient.rebuildTriggers(), QStringList{u"audio_liveness."_s + kind});
    QCOMPARE(rig.ambient.rebuilds.first().mode, AmbientListenerService::MicRebuildFallbackMode::automaticDeadCarrier);
    QCOMPARE(DeadInputKinds::rawValue(rig.watchdog.deadInputKind()), kind);
    QCOMPARE(rig.watchdog.consecutiveRecoveryAttempts(), 1);
    QCOMPARE(rig.world.faults.signatures(), QStringList{u"audio_liveness.dead_input."_s + kind});
    QVERIFY(rig.world.faults.captures().first().error.severity == FaultSeverity::warning);
    const QVariantMap started = rig.lastPayload(u"audio_liveness_recovery_triggered"_s);
    QCOMPARE(started.value(u"phase"_s).toString(), u"automatic_recovery_started"_s);
    QCOMPARE(started.value(u"effective_mode"_s).toString(), u"keyboard"_s);
    QCOMPARE(rig.watchdog.shouldAutomaticallyFallbackToBuiltIn(), fallbackToBuiltIn);

    // Escalation comes on the first check at least 30 s after the rebuild: 32 s later here.
    rig.run(31, stream);
    QVERIFY(!rig.watchdog.isStuck());
    rig.run(1, stream);
    QVERIFY(rig.watchdog.isStuck());
    QCOMPARE(unrecoverable.count(), 1);
    QCOMPARE(rig.ambient.rebuilds.size(), 1);
    QCOMPARE(rig.world.faults.signatures().last(), u"audio_liveness.unrecoverable."_s + kind);
    QVERIFY(rig.world.faults.captures().last().error.severity == FaultSeverity::error);
    const QVariantMap escalated = rig.lastPayload(u"audio_liveness_unrecoverable"_s);
    QCOMPARE(escalated.value(u"incident_id"_s), started.value(u"incident_id"_s));
    QCOMPARE(escalated.value(u"incident_age_ms"_s).toLongLong(), 32'000);
    QCOMPARE(rig.world.log.steps(),
             (QStringList{u"audio_liveness_recovery_triggered"_s, u"audio_liveness_unrecoverable"_s}));
    QVERIFY(rig.ambient.routeRefreshes.isEmpty());
}

void TestAudioLiveness::quietButLiveMicrophoneNeverAlarms_data()
{
    QTest::addColumn<Stream>("stream");
    QTest::newRow("quiet room on the built-in microphone") << Stream::quietLiveRoom;
    QTest::newRow("quiet room on a headset, hiss that varies") << Stream::quietLiveBluetooth;
}

void TestAudioLiveness::quietButLiveMicrophoneNeverAlarms()
{
    QFETCH(Stream, stream);
    Rig rig;
    rig.watchdog.start();
    rig.run(15 * 60, stream);

    QCOMPARE(rig.world.log.steps(), QStringList{});
    QCOMPARE(rig.world.faults.signatures(), QStringList{});
    QVERIFY(rig.ambient.rebuilds.isEmpty());
    QVERIFY(rig.ambient.routeRefreshes.isEmpty());
    QCOMPARE(rig.watchdog.deadInputKind(), DeadInputKind::none);
    QVERIFY(!rig.watchdog.isStuck());
    QVERIFY(rig.watchdog.micIsCurrentlyLive());
    QVERIFY(!rig.watchdog.shouldAutomaticallyFallbackToBuiltIn());
}

void TestAudioLiveness::recoveryAfterTheRebuildClosesTheIncident_data()
{
    QTest::addColumn<int>("deadSeconds");
    QTest::addColumn<bool>("reported");
    // Dead from 16 s on; recovering 8 s after the rebuild is not worth a report, 64 s later is.
    QTest::newRow("short incident") << 24 << false;
    QTest::newRow("incident past a minute") << 80 << true;
}

void TestAudioLiveness::recoveryAfterTheRebuildClosesTheIncident()
{
    QFETCH(int, deadSeconds);
    QFETCH(bool, reported);
    Rig rig;
    rig.watchdog.start();
    rig.run(deadSeconds, Stream::digitalZeros);
    rig.run(4, Stream::liveSpeech);

    QCOMPARE(rig.ambient.rebuilds.size(), 1);
    QCOMPARE(rig.watchdog.deadInputKind(), DeadInputKind::none);
    QVERIFY(!rig.watchdog.isStuck());
    QCOMPARE(rig.watchdog.consecutiveRecoveryAttempts(), 0);
    QCOMPARE(rig.world.log.steps().last(), u"audio_liveness_recovered"_s);
    const QVariantMap recovered = rig.lastPayload(u"audio_liveness_recovered"_s);
    QCOMPARE(recovered.value(u"reason"_s).toString(), u"digitalSilence"_s);
    QCOMPARE(recovered.value(u"recovery_attempts"_s).toInt(), 1);
    QCOMPARE(rig.world.faults.signatures().contains(u"audio_liveness.recovered"_s), reported);

    // The next episode is a new incident with a fresh first rebuild.
    rig.run(20, Stream::digitalZeros);
    QCOMPARE(rig.ambient.rebuilds.size(), 2);
    QVERIFY(rig.lastPayload(u"audio_liveness_recovery_triggered"_s).value(u"incident_id"_s)
            != recovered.value(u"incident_id"_s));
}

void TestAudioLiveness::stuckMicrophoneRetriesSlowlyAndReportsMilestonesOnce()
{
    Rig rig;
    rig.watchdog.start();
    rig.run(49, Stream::digitalZeros); // rebuilt at 16 s, stuck at 48 s
    QVERIFY(rig.watchdog.isStuck());

    rig.run(2000, Stream::digitalZeros);
    const QStringList triggers = rig.ambient.rebuildTriggers().mid(1);
    QVERIFY(!triggers.isEmpty());
    QVERIFY(triggers.count(u"audio_liveness.digitalSilence_stuck_retry"_s) == triggers.size());
    // One retry per 48 s (the first 4 s check at least 45 s after the last one).
    QCOMPARE(triggers.size(), (2049 - 48) / 48);
    const QStringList signatures = rig.world.faults.signatures();
    QCOMPARE(signatures.count(u"audio_liveness.stuck_milestone.300"_s), 1);
    QCOMPARE(signatures.count(u"audio_liveness.stuck_milestone.1800"_s), 1);
    QCOMPARE(signatures.count(u"audio_liveness.stuck_milestone.7200"_s), 0);
    const QVariantMap milestone = rig.lastPayload(u"audio_liveness_stuck_milestone"_s);
    QCOMPARE(milestone.value(u"milestone_sec"_s).toInt(), 1800);
    // Reported at the first retry after the incident (opened at 16 s) turned 1800 s old.
    const qint64 age = milestone.value(u"incident_age_ms"_s).toLongLong();
    QVERIFY2(age >= 1'800'000 && age < 1'848'000, qPrintable(QString::number(age)));
    // Escalation is not repeated while stuck.
    QCOMPARE(rig.world.log.steps().count(u"audio_liveness_unrecoverable"_s), 1);
}

void TestAudioLiveness::manualRestartHoldsOffAutomaticRecovery()
{
    Rig rig;
    rig.watchdog.start();
    rig.run(50, Stream::digitalZeros);
    QVERIFY(rig.watchdog.isStuck());
    const QString incident = rig.lastPayload(u"audio_liveness_unrecoverable"_s).value(u"incident_id"_s).toString();

    rig.watchdog.noteManualRestart();
    QVERIFY(!rig.watchdog.isStuck());
    QCOMPARE(rig.watchdog.consecutiveRecoveryAttempts(), 0);
    const QVariantMap armed = rig.lastPayload(u"audio_liveness_manual_recovery_armed"_s);
    QCOMPARE(armed.value(u"stuck_before_restart"_s).toBool(), true);
    QCOMPARE(armed.value(u"attempts_before_restart"_s).toInt(), 1);
    QCOMPARE(armed.value(u"suppression_ms"_s).toInt(), 30000);
    QCOMPARE(armed.value(u"manual_restart_used"_s).toBool(), true);
    QCOMPARE(armed.value(u"incident_id"_s).toString(), incident);
    QCOMPARE(rig.world.faults.signatures().last(), u"audio_liveness.manual_restart"_s);

    // The restart owns the microphone for 30 s: the check at 80 s makes a fresh first rebuild.
    const qsizetype before = rig.ambient.rebuilds.size();
    rig.run(29, Stream::digitalZeros);
    QCOMPARE(rig.ambient.rebuilds.size(), before);
    rig.run(1, Stream::digitalZeros);
    QCOMPARE(rig.ambient.rebuilds.size(), before + 1);
    QCOMPARE(rig.ambient.rebuilds.last().trigger, u"audio_liveness.digitalSilence"_s);
    QVERIFY(!rig.watchdog.isStuck());
}

void TestAudioLiveness::standsDownWhenAudioIsNoLongerRequired()
{
    Rig rig;
    rig.watchdog.start();
    rig.run(50, Stream::digitalZeros);
    QVERIFY(rig.watchdog.isStuck());
    const int faultsBefore = int(rig.world.faults.captures().size());

    rig.ambient.expectsAudio = false;
    // Unrequired from 52 s; the poll check at 60 s forgets the dead state and restarts that count,
    // so the stand-down comes 8 s after the check at 60 s.
    rig.run(17, Stream::nothing);
    QVERIFY(rig.watchdog.isStuck());
    rig.run(1, Stream::nothing);
    QCOMPARE(rig.world.log.steps().last(), u"audio_liveness_incident_closed"_s);
    QCOMPARE(rig.lastPayload(u"audio_liveness_incident_closed"_s).value(u"outcome"_s).toString(),
             u"audio_no_longer_required"_s);
    QVERIFY(!rig.watchdog.isStuck());
    QCOMPARE(rig.watchdog.deadInputKind(), DeadInputKind::none);
    QCOMPARE(rig.world.faults.captures().size(), faultsBefore);
    // Nothing is expected, so nothing is rebuilt and no verdict is published.
    const qsizetype rebuilds = rig.ambient.rebuilds.size();
    rig.run(120, Stream::nothing);
    QCOMPARE(rig.ambient.rebuilds.size(), rebuilds);
    QCOMPARE(rig.world.log.steps().count(u"audio_liveness_incident_closed"_s), 1);

    // A missing microphone permission means the same.
    rig.ambient.expectsAudio = true;
    rig.permissionGranted = false;
    QVERIFY(!rig.watchdog.requiresAudio());
}

void TestAudioLiveness::carrierAndLiveEdges()
{
    Rig rig;
    const auto now = [&rig] { return rig.world.clock.now().toMSecsSinceEpoch(); };
    // Never fed while audio is required: dead at once.
    QCOMPARE(rig.watchdog.classifyDeadInput(now()), DeadInputKind::digitalSilence);

    // Exactly -100 dBFS is not a live buffer; anything louder is.
    rig.watchdog.noteBufferReceived();
    rig.world.clock.advance(13'000);
    rig.watchdog.noteBufferReceived();
    rig.watchdog.noteInputLivenessSample(-100.0f, 0.0f, 1, micUID, false);
    QCOMPARE(rig.watchdog.classifyDeadInput(now()), DeadInputKind::digitalSilence);
    rig.watchdog.noteInputLivenessSample(-99.5f, 0.0f, 1, micUID, false);
    QCOMPARE(rig.watchdog.classifyDeadInput(now()), DeadInputKind::none);
    // Not-a-number samples are dropped.
    rig.watchdog.noteInputLivenessSample(std::numeric_limits<float>::quiet_NaN(), 0.9f, 1, micUID, false);
    QVERIFY(!rig.world.settings.contains(LivenessSettings::healthyPeakDbfs.key(micUID)));

    // A flat carrier on the headset, then one loud sample empties the window and holds off for 16 s.
    for (int i = 0; i < 13; ++i) {
        rig.watchdog.noteBufferReceived();
        rig.watchdog.noteInputLivenessSample(-90.0f, 0.0f, 2, headsetUID, true);
        rig.world.clock.advance(1000);
    }
    QVERIFY(rig.watchdog.classifyBluetoothDeadCarrier(now()));
    rig.watchdog.noteInputLivenessSample(-55.0f, 0.0f, 2, headsetUID, true);
    QVERIFY(!rig.watchdog.classifyBluetoothDeadCarrier(now()));
    // A new route epoch starts the window afresh too.
    for (int i = 0; i < 17; ++i) {
        rig.watchdog.noteInputLivenessSample(-90.0f, 0.0f, 2, headsetUID, true);
        rig.world.clock.advance(1000);
    }
    QVERIFY(rig.watchdog.classifyBluetoothDeadCarrier(now()));
    rig.watchdog.noteInputLivenessSample(-90.0f, 0.0f, 3, headsetUID, true);
    QVERIFY(!rig.watchdog.classifyBluetoothDeadCarrier(now()));
}

void TestAudioLiveness::healthyPeakAndDegradedCapture()
{
    Rig rig;
    const QString key = LivenessSettings::healthyPeakDbfs.key(micUID);
    // A fast rise to the first speech level, a slow decay after.
    rig.watchdog.noteInputLivenessSample(-20.0f, 0.9f, 1, micUID, false);
    QCOMPARE(rig.world.settings.value(key).toDouble(), -20.0);
    rig.watchdog.noteInputLivenessSample(-40.0f, 0.9f, 1, micUID, false);
    QCOMPARE(rig.world.settings.value(key).toDouble(), 0.98 * -20.0 + 0.02 * -40.0);
    rig.world.settings.setValue(key, -20.0);

    // Twenty seconds of quiet, uneven capture far below that peak: one rebuild per process.
    rig.watchdog.start();
    rig.world.log.clear();
    for (int i = 0; i < 40; ++i) {
        rig.watchdog.noteBufferReceived();
        rig.watchdog.noteInputLivenessSample(i % 2 ? -50.0f : -65.0f, 0.05f, 1, micUID, false);
        rig.world.clock.advance(1000);
    }
    QCOMPARE(rig.ambient.rebuildTriggers(), QStringList{u"audio_liveness.degraded_capture"_s});
    const QVariantMap payload = rig.lastPayload(u"audio_liveness_degraded_capture_rebuild"_s);
    QCOMPARE(payload.value(u"window_peak_dbfs"_s).toInt(), -50);
    QCOMPARE(payload.value(u"window_dynamics_db"_s).toInt(), 15);
    QCOMPARE(payload.value(u"baseline_peak_dbfs"_s).toInt(), -20);
    QCOMPARE(rig.world.faults.signatures(), QStringList{u"audio_liveness.degraded_capture"_s});
}

QTEST_GUILESS_MAIN(TestAudioLiveness)
#include "tst_audio_liveness.moc"
