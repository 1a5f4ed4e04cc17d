// Run-time snapshots on the manual clock with a scripted workspace: the launch snapshot, one
// snapshot for a burst of application switches, none after a stop, the periodic ones, and a
// payload that names no device.
#include "Diagnostics/DiagnosticRedaction.h"
#include "Voice/Diagnostics/RuntimeDiagnosticsService.h"
#include "support/ManualClock.h"
#include "support/RecordingEventLog.h"
#include "support/ScriptedWakeWordDetector.h"
#include "support/ScriptedWorkspace.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// The name holds a word that the payload test looks for in the message and in every kept value, so
// a leak of the device shows up there.
const QString kDevice = u"alsa_input.usb-Jabra_Evolve2_65"_s;
}

// One object serves all the test functions, so init() sets up the log, overrides, readings,
// workspace and service afresh before each of them. The clock alone runs on, which is why the
// tests advance it by relative steps.
class TestRuntimeDiagnostics : public QObject
{
    Q_OBJECT

    ManualClock m_clock;
    RecordingEventLog m_log;
    std::unique_ptr<ScriptedWorkspace> m_workspace;
    // Declared after the log, the clock and the workspace it is built on, so it is destroyed
    // before them.
    std::unique_ptr<RuntimeDiagnosticsService> m_service;
    RuntimeSnapshotReadings m_readings;
    // Two sources read this map: for a host that is missing here one reports no override and the
    // other falls back to Keyboard.
    QHash<QString, AlwaysListenMode> m_overrides;

    // Returns the entries by value, so a caller that keeps one takes a copy, not a reference into
    // the temporary list.
    QList<RecordingEventLog::Entry> snapshots() const { return m_log.entries(EventKind::perfStep); }
    QStringList triggers() const
    {
        QStringList out;
        for (const auto &entry : snapshots())
            out.append(entry.payload.value(u"trigger"_s).toString());
        return out;
    }

private Q_SLOTS:
    void init()
    {
        m_log.clear();
        m_overrides.clear();
        m_readings = {};
        m_readings.inputUID = kDevice;
        m_workspace = std::make_unique<ScriptedWorkspace>();
        for (const QString &id : {u"org.gnome.TextEditor"_s, u"firefox"_s, u"org.kde.kate"_s})
            m_workspace->addApplication({id, id, 1, 1});
        // The lambdas read the members when the service calls them, so a test may still change
        // m_overrides or m_readings after init(), as long as it does so before the snapshot.
        RuntimeDiagnosticsService::Sources sources{
            [] { return AlwaysListenMode::Keyboard; },
            [this](const QString &host) -> std::optional<QString> {
                // Having no override stays distinct from a stored Keyboard override, which would
                // give a raw value.
                if (!m_overrides.contains(host))
                    return std::nullopt;
                return rawValue(m_overrides.value(host));
            },
            [this](const QString &host) { return m_overrides.value(host, AlwaysListenMode::Keyboard); },
            [this] { return m_readings; },
        };
        m_service = std::make_unique<RuntimeDiagnosticsService>(m_log, *m_workspace, m_clock, sources);
    }
    // The service must go first: the next init() replaces the workspace it was built on.
    void cleanup() { m_service.reset(); }

    void startWritesOneLaunchSnapshot()
    {
        m_service->start();
        QCOMPARE(triggers(), QStringList{u"launch"_s});
        // A start while already running must neither write a second "launch" nor register a second
        // observer.
        m_service->start();
        QCOMPARE(triggers().size(), 1);
        // One observer: a switch gives one snapshot.
        m_workspace->bringToFront(u"firefox"_s);
        m_clock.advance(RuntimeDiagnosticsService::activationDelayMs);
        QCOMPARE(triggers(), (QStringList{u"launch"_s, u"frontmost_changed"_s}));
        // Stopped and started again, it registers anew and writes "launch" again.
        m_service->stop();
        m_service->start();
        QCOMPARE(triggers().last(), u"launch"_s);
    }

    void aBurstOfSwitchesGivesOneSnapshotForTheLast()
    {
        m_service->start();
        m_log.clear();
        m_workspace->bringToFront(u"org.gnome.TextEditor"_s);
        m_clock.advance(40);
        m_workspace->bringToFront(u"firefox"_s);
        m_clock.advance(60);
        m_workspace->bringToFront(u"org.kde.kate"_s);
        // The switches fall at 0, 40 and 100 ms, and each restarts the delay. One millisecond
        // before the last delay ends nothing may be written; a delay counted from the first switch
        // would have fired by now.
        m_clock.advance(RuntimeDiagnosticsService::activationDelayMs - 1);
        QVERIFY(snapshots().isEmpty());
        m_clock.advance(1);
        QCOMPARE(snapshots().size(), 1);
        const auto entry = snapshots().first();
        QCOMPARE(entry.host, u"org.kde.kate"_s);
        QCOMPARE(entry.payload.value(u"trigger"_s).toString(), u"frontmost_changed"_s);
        QCOMPARE(entry.payload.value(u"frontmost_bundle_id"_s).toString(), u"org.kde.kate"_s);
        // Ten more seconds show that no earlier switch left a snapshot behind, and they stay short
        // of the next periodic one.
        m_clock.advance(10'000);
        QCOMPARE(snapshots().size(), 1);
    }

    void aStopWithinTheDelayWritesNothing()
    {
        m_service->start();
        m_log.clear();
        m_workspace->bringToFront(u"firefox"_s);
        // The snapshot for the switch is still pending when the stop comes.
        m_clock.advance(100);
        m_service->stop();
        m_clock.advance(60'000);
        QVERIFY(snapshots().isEmpty());
        // Both the pending snapshot and the periodic timer must be gone from the clock, not merely
        // silent.
        QCOMPARE(m_clock.pendingCount(), 0);
    }

    void everyThirtySeconds()
    {
        m_service->start();
        // A single advance over three intervals has to give three snapshots, so the timer must
        // rearm itself after each one.
        m_clock.advance(RuntimeDiagnosticsService::periodicIntervalMs * 3);
        QCOMPARE(triggers(), (QStringList{u"launch"_s, u"periodic"_s, u"periodic"_s, u"periodic"_s}));
    }

    void anActivationWithoutAnApplicationDescribesTheFrontOne_data()
    {
        QTest::addColumn<QString>("front");
        QTest::addColumn<QString>("host");
        QTest::newRow("an application in front") << u"firefox"_s << u"firefox"_s;
        // With no application in front there is no id to report, and the host becomes "unknown"
        // instead of staying empty.
        QTest::newRow("nothing in front") << QString() << u"unknown"_s;
    }
    void anActivationWithoutAnApplicationDescribesTheFrontOne()
    {
        QFETCH(QString, front);
        QFETCH(QString, host);
        // Brought to front before the start, so the service sees this application only by asking
        // the workspace, not through a switch.
        m_workspace->bringToFront(front);
        m_service->start();
        m_log.clear();
        // A default-constructed application names none, which forces the service to look up the
        // one in front.
        Q_EMIT m_workspace->applicationActivated(RunningApplication{});
        m_clock.advance(RuntimeDiagnosticsService::activationDelayMs);
        QCOMPARE(snapshots().size(), 1);
        QCOMPARE(snapshots().first().host, host);
    }

    void theSnapshotsPayloadAndMessage()
    {
        m_overrides.insert(u"org.kde.kate"_s, AlwaysListenMode::WakeWord);
        m_workspace->bringToFront(u"org.kde.kate"_s);
        m_readings.ambientState = AmbientListenerState::error(u"device lost"_s);
        m_readings.wakeState = {WakeWordDetectorService::State::Kind::blocked, u"no permission"_s};
        m_readings.wakeBufferCount = 41;
        m_readings.wakePartialCount = 7;
        m_readings.wakePathLabel = u"sfspeech+acoustic"_s;
        m_readings.ambientSpeechGateSource = SpeechGateSource::localBluetoothVoiceActivity;
        m_readings.systemOutputActivity = SystemOutputActivity::active;
        // The phase carries dictated text in both arguments; the payload may show only its kind,
        // "result".
        m_readings.dictationPhase = DictationPhase::result(u"secret words"_s, u"Secret words."_s);
        // dumpNow() writes at once, without a start or any advance of the clock, and with no host
        // given it takes the application in front.
        m_service->dumpNow(u"periodic"_s);

        const auto entry = snapshots().first();
        // The application in front is the event's host, never a word of the message.
        QCOMPARE(entry.host, u"org.kde.kate"_s);
        QCOMPARE(entry.message, u"Runtime snapshot · periodic · effective=wake_word · mic=[redacted] · "
                                u"ambient=error:device lost · wake=blocked:no permission"_s);
        const QVariantMap &p = entry.payload;
        // The count pins the whole set of keys, so a new payload key fails here until it is
        // considered. Without an input device the count is 45.
        QCOMPARE(p.size(), 46);
        QCOMPARE(p.value(u"step"_s).toString(), u"runtime_snapshot"_s);
        QCOMPARE(p.value(u"global_mode"_s).toString(), u"keyboard"_s);
        QCOMPARE(p.value(u"per_app_override"_s).toString(), u"wake_word"_s);
        QCOMPARE(p.value(u"effective_mode"_s).toString(), u"wake_word"_s);
        QCOMPARE(p.value(u"active_microphone"_s).toString(), u"[redacted]"_s);
        QCOMPARE(p.value(u"ambient_speech_gate_source"_s).toString(), u"localBluetoothVoiceActivity"_s);
        QCOMPARE(p.value(u"system_output_activity"_s).toString(), u"active"_s);
        QCOMPARE(p.value(u"dictation_phase"_s).toString(), u"result"_s);
        // The two counts are each written under two keys, which have to agree.
        QCOMPARE(p.value(u"wake_buffer_count"_s), p.value(u"wake_sf_buffer_count"_s));
        QCOMPARE(p.value(u"wake_partial_count"_s), p.value(u"wake_sf_partial_count"_s));
        QCOMPARE(p.value(u"wake_ai_secondary_count"_s).toInt(), 0);
        QCOMPARE(p.value(u"wake_using_on_device"_s).toBool(), false);

        // What the event log keeps: the identifiers and the trigger replaced, no device anywhere,
        // nothing that was dictated.
        const QVariantMap kept = DiagnosticRedaction::sanitizedPayload(p);
        for (const QString &key : {u"trigger"_s, u"frontmost_bundle_id"_s, u"input_uid"_s})
            QCOMPARE(kept.value(key).toString(), u"[redacted]"_s);
        // The search is case-sensitive, so "ecret" finds both "secret words" and "Secret words."
        for (const auto &value : kept)
            QVERIFY(!value.toString().contains(u"Jabra"_s) && !value.toString().contains(u"ecret"_s));
        QVERIFY(!entry.message.contains(u"Jabra"_s));
    }

    // What the detector reports is what the snapshot shows, the classifier's music advice included.
    void theWakeDetectorIsReadAsItStands_data()
    {
        QTest::addColumn<bool>("music");
        QTest::newRow("music playing") << true;
        QTest::newRow("no music") << false;
    }
    void theWakeDetectorIsReadAsItStands()
    {
        QFETCH(bool, music);
        ScriptedWakeWordDetector wake;
        wake.musicSuppressing = music;
        // The three figures differ from one another, so a mix-up between fields would show in the
        // payload.
        wake.recognizerProgress = 12;
        wake.textFeed = 300;
        wake.textGeneration = 4;
        m_readings.readWakeDetector(wake);
        m_service->dumpNow(u"periodic"_s);
        const QVariantMap p = snapshots().first().payload;
        QCOMPARE(p.value(u"wake_music_classifier_advisory"_s).toBool(), music);
        QCOMPARE(p.value(u"wake_recognizer_progress_count"_s).toLongLong(), 12);
        QCOMPARE(p.value(u"wake_text_feed_progress"_s).toULongLong(), 300u);
        QCOMPARE(p.value(u"wake_text_feed_generation_revision"_s).toULongLong(), 4u);
        QCOMPARE(p.value(u"wake_path"_s).toString(), u"none"_s);
    }

    void withoutAnInputDeviceOrOverride()
    {
        // An unset device leaves the input_uid key out altogether, while a missing override keeps
        // its key with an empty string.
        m_readings.inputUID.reset();
        m_readings.wakePathLabel = u"ai+2+sf"_s;
        // No application is in front here, so the host is passed in by the caller.
        m_service->dumpNow(u"launch"_s, u"firefox"_s);
        const QVariantMap p = snapshots().first().payload;
        QCOMPARE(p.size(), 45);
        QVERIFY(!p.contains(u"input_uid"_s));
        QCOMPARE(p.value(u"per_app_override"_s).toString(), QString());
        // With this path label the overall on-device flag is true while the one for sf stays
        // false, so the two must not be derived from each other.
        QCOMPARE(p.value(u"wake_using_on_device"_s).toBool(), true);
        QCOMPARE(p.value(u"wake_sf_using_on_device"_s).toBool(), false);
    }
};

QTEST_GUILESS_MAIN(TestRuntimeDiagnostics)
#include "tst_runtime_diagnostics.moc"
