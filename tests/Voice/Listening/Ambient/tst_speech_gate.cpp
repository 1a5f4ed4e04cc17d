// The speech gate on scripted engines, a scripted classifier and Silero detector and the manual
// clock: the onset and silence rules with their holds, the catch-up with the off-main path, tail
// mode and the voiced-segment cap; the gate-source evaluation with its freshness, saturation,
// warm-up and loudness rules; Silero's early ends, suppressed and deferred; the local Bluetooth
// gate's reset on a route change, and a forced refresh waiting behind one.
#include "AmbientRig.h"

#include "Voice/Shared/AmbientListenerSettings.h"
#include "Voice/Shared/RecorderSettings.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using Activity = AmbientListenerService::Activity;

namespace
{
const AudioFormat monoFormat = *AudioFormat::float32(48000, 1, true);
// Full-scale 0.1 is -20 dBFS; 0.0001 is -80 dBFS, under the bare floor.
constexpr float loud = 0.1f;
constexpr float hushed = 0.0001f;

// A rig listening on its own engine with the classifier started and the gate's activity recorded
// as "V" and "S".
struct GateRig : AmbientRig {
    GateRig()
    {
        QObject::connect(&listener, &AmbientListenerService::activity, &listener,
                [this](Activity value) { published.append(value == Activity::voiced ? u'V' : u'S'); });
    }
    bool listen()
    {
        listener.start();
        if (!waitForState(AmbientListenerState::Kind::listening))
            return false;
        // The gate is driven call by call, not by buffers: the silent engine is not restarted under it.
        listener.livenessWatchdog().hold();
        clock.advance(SoundClassifierSupervisor::startDelayMs);
        origin = clock.now();
        return classifier.running;
    }
    // Listening, and voiced by 0.15 s of speech.
    bool listenVoiced()
    {
        if (!listen())
            return false;
        bufferAt(0, .8f);
        bufferAt(150, .8f);
        return published == u"V"_s;
    }
    // One 0.1 s buffer at `level`, judged by a classifier with a fresh result of `confidence`.
    void buffer(float confidence, float level = loud)
    {
        classifier.firstResult = true;
        classifier.lastResultAt = clock.now();
        classifier.confidence = confidence;
        engines->made.at(1)->deliver(steadyBuffer(monoFormat, 4800, level));
        pump();
    }
    // The same at `ms` after the origin.
    void bufferAt(qint64 ms, float confidence, float level = loud)
    {
        clock.setNow(origin.addMSecs(ms));
        buffer(confidence, level);
    }
    // Listening on a Bluetooth output with sound analysis suspended: the local gate judges.
    bool listenOnBluetoothGate()
    {
        hardware.setDefaultOutput(headset);
        settings.set(RecorderSettings::forceSuspendSoundAnalysis, true);
        pump();
        return listen() || listener.state().kind() == AmbientListenerState::Kind::listening;
    }
    // 0.1 s at `ms` after the origin: a 200 Hz tone of `amplitude`, or quiet noise of it.
    void bluetoothGateSignalAt(qint64 ms, float amplitude, bool tone)
    {
        auto signal = *AudioPcmBuffer::make(monoFormat, 4800);
        signal.setFrameLength(4800);
        for (quint32 i = 0; i < 4800; ++i) {
            const float value = tone ? amplitude * float(std::sin(2 * M_PI * 200 * i / 48000.0))
                                     : amplitude * float(int((i * 7919) % 13) - 6) / 6.0f;
            signal.setSampleAt(i, 0, value);
        }
        clock.setNow(origin.addMSecs(ms));
        engines->made.at(1)->deliver(signal);
        pump();
    }
    // 0.7 s of calibration on quiet noise, then the tone up to `untilMs`.
    void speakOnBluetoothGate(qint64 untilMs)
    {
        for (qint64 ms = 0; ms <= 600; ms += 100)
            bluetoothGateSignalAt(ms, 0.0005f, false);
        for (qint64 ms = 700; ms <= untilMs; ms += 100)
            bluetoothGateSignalAt(ms, 0.3f, true);
    }
    [[nodiscard]] QVariantMap lastPayload(const QString &step) const
    {
        QVariantMap found;
        for (const auto &entry : log.entries()) {
            if (entry.payload.value(u"step"_s) == step)
                found = entry.payload;
        }
        return found;
    }

    QDateTime origin;
    QString published;
};

struct Step {
    qint64 atMs;
    float confidence;
    // Everything published up to and including this buffer.
    QString published;
};

SpeechGateLevels::Measurement measuredAt(float db)
{
    return {1, 1, db};
}
}

Q_DECLARE_METATYPE(QList<Step>)

class SpeechGateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void voicedAndSilentFollowTheirHysteresis_data()
    {
        QTest::addColumn<int>("overrideMs");
        QTest::addColumn<float>("sileroProbability");
        QTest::addColumn<QList<Step>>("steps");
        QTest::newRow("voiced after 0.15 s of speech, once")
            << 0 << 0.0f << QList<Step>{{0, .8f, u""_s}, {100, .8f, u""_s}, {149, .8f, u""_s}, {150, .8f, u"V"_s}, {300, .8f, u"V"_s}};
        QTest::newRow("a non-speech buffer starts the onset count again")
            << 0 << 0.0f
            << QList<Step>{{0, .8f, u""_s}, {100, .8f, u""_s}, {140, .1f, u""_s}, {200, .8f, u""_s}, {349, .8f, u""_s}, {350, .8f, u"V"_s}};
        QTest::newRow("silent 2.0 s after the first non-speech buffer")
            << 0 << 0.0f
            << QList<Step>{{0, .8f, u""_s}, {150, .8f, u"V"_s}, {200, .1f, u"V"_s}, {2199, .1f, u"V"_s}, {2200, .1f, u"VS"_s}};
        QTest::newRow("the recorder's 800 ms override")
            << 800 << 0.0f
            << QList<Step>{{0, .8f, u""_s}, {150, .8f, u"V"_s}, {200, .1f, u"V"_s}, {999, .1f, u"V"_s}, {1000, .1f, u"VS"_s}};
        QTest::newRow("Silero at 0.3 holds the silence")
            << 0 << 0.3f << QList<Step>{{0, .8f, u""_s}, {150, .8f, u"V"_s}, {200, .1f, u"V"_s}, {2200, .1f, u"V"_s}, {9000, .1f, u"V"_s}};
        QTest::newRow("Silero at 0.29 does not")
            << 0 << 0.29f << QList<Step>{{0, .8f, u""_s}, {150, .8f, u"V"_s}, {200, .1f, u"V"_s}, {2200, .1f, u"VS"_s}};
        QTest::newRow("a long silence repeats silent every 5 s")
            << 0 << 0.0f
            << QList<Step>{{0, .8f, u""_s}, {150, .8f, u"V"_s}, {200, .1f, u"V"_s}, {2200, .1f, u"VS"_s}, {7199, .1f, u"VS"_s},
                           {7200, .1f, u"VSS"_s}, {12199, .1f, u"VSS"_s}, {12200, .1f, u"VSSS"_s}};
    }
    void voicedAndSilentFollowTheirHysteresis()
    {
        QFETCH(int, overrideMs);
        QFETCH(float, sileroProbability);
        QFETCH(QList<Step>, steps);
        GateRig rig;
        QVERIFY(rig.listen());
        rig.listener.setSilenceHysteresisOverrideMs(overrideMs);
        rig.silero.speechProbability = sileroProbability;
        for (const Step &step : steps) {
            rig.bufferAt(step.atMs, step.confidence);
            QVERIFY2(rig.published == step.published, qPrintable(u"at %1 ms: %2"_s.arg(step.atMs).arg(rig.published)));
        }
        if (rig.published.contains(u'S')) {
            const QVariantMap fire = rig.lastPayload(u"vad_silent_fire_mainactor"_s);
            QCOMPARE(fire.value(u"silence_hysteresis_ms"_s).toLongLong(), qint64(overrideMs > 0 ? overrideMs : 2000));
            QCOMPARE(fire.value(u"gate_source"_s).toString(), u"apple_sound_analysis"_s);
        }
    }

    // The off-main path published silence a moment ago: the gate aligns without publishing again,
    // and while the classifier still hears speech only Silero's word lets speech count.
    void theGateCatchesUpWithTheOffMainPathAndEntersTailMode()
    {
        GateRig rig;
        QVERIFY(rig.listenVoiced());
        rig.listener.classifierSilence().recordFiredElsewhere(rig.clock.now());
        // Confident but under the bare floor: not speech, and the classifier still says 0.35.
        rig.bufferAt(1150, .35f, hushed);
        QCOMPARE(rig.published, u"V"_s);
        QCOMPARE(rig.listener.speechGateStateMachine().lastEvent(), Activity::silent);
        QVERIFY(rig.listener.speechGateStateMachine().inTailMode());

        rig.silero.speechActive = false;
        for (qint64 at = 1200; at <= 1600; at += 100)
            rig.bufferAt(at, .6f);
        QCOMPARE(rig.published, u"V"_s);
        QVERIFY(rig.listener.speechGateStateMachine().inTailMode());
        rig.silero.speechActive = true;
        rig.bufferAt(1700, .6f);
        rig.bufferAt(1850, .6f);
        QCOMPARE(rig.published, u"VV"_s);
        rig.bufferAt(1900, .1f);
        QVERIFY(!rig.listener.speechGateStateMachine().inTailMode());
    }

    // One voiced segment ends after 600 s, with one silent; speech that goes on opens a new one.
    void aMonologueIsCutAt600Seconds()
    {
        GateRig rig;
        QVERIFY(rig.listenVoiced());
        rig.bufferAt(600149, .8f);
        QCOMPARE(rig.published, u"V"_s);
        QCOMPARE(rig.count(u"vad_silent_fire_max_voiced_cap"_s), 0);
        rig.bufferAt(600150, .8f);
        QCOMPARE(rig.published, u"VS"_s);
        const QVariantMap cap = rig.lastPayload(u"vad_silent_fire_max_voiced_cap"_s);
        QCOMPARE(cap.value(u"elapsed_seconds"_s).toLongLong(), qint64(600));
        QCOMPARE(cap.value(u"cap_seconds"_s).toLongLong(), qint64(600));
        rig.bufferAt(600250, .8f);
        rig.bufferAt(600400, .8f);
        QCOMPARE(rig.published, u"VSV"_s);
        QCOMPARE(rig.count(u"vad_silent_fire_max_voiced_cap"_s), 1);
    }

    // Breathing inside speech keeps the gate voiced when loud enough; under the bare floor it does not.
    void aPauseLikeSoundHoldsTheGate_data()
    {
        QTest::addColumn<float>("level");
        QTest::addColumn<bool>("speech");
        QTest::newRow("-50 dBFS") << 0.00316f << true;
        QTest::newRow("-80 dBFS") << hushed << false;
    }
    void aPauseLikeSoundHoldsTheGate()
    {
        QFETCH(float, level);
        QFETCH(bool, speech);
        GateRig rig;
        QVERIFY(rig.listenVoiced());
        rig.classifier.topClass = u"breathing"_s;
        rig.classifier.confidence = .25f;
        rig.classifier.lastResultAt = rig.clock.now();
        const auto verdict = rig.listener.speechGateEvaluator().evaluate({}, measuredAt(20 * std::log10(level)), -42,
                                                                         rig.clock.now());
        QVERIFY(verdict);
        QCOMPARE(verdict->speech, speech);
    }

    // One buffer's verdict from a running classifier, by the age of its result and the analyses
    // waiting: fresh up to 8.0 s; stale and saturated, its confidence fades to 0 at 10 s; stale
    // and idle, it is stopped and the gate closes.
    void theClassifierVerdictByResultAge_data()
    {
        QTest::addColumn<qint64>("ageMs");
        QTest::addColumn<int>("pending");
        QTest::addColumn<bool>("speech");
        QTest::addColumn<SpeechGateSource>("source");
        QTest::addColumn<float>("confidence");
        QTest::newRow("8.0 s: fresh") << qint64(8000) << 0 << true << SpeechGateSource::soundClassifier << .8f;
        QTest::newRow("8.01 s idle: stale, closed") << qint64(8010) << 0 << false << SpeechGateSource::off << 0.0f;
        QTest::newRow("9 s saturated: half") << qint64(9000) << 2 << true << SpeechGateSource::soundClassifier << .4f;
        QTest::newRow("10 s saturated: nothing")
            << qint64(10000) << 2 << false << SpeechGateSource::soundClassifier << 0.0f;
    }
    void theClassifierVerdictByResultAge()
    {
        QFETCH(qint64, ageMs);
        QFETCH(int, pending);
        QFETCH(bool, speech);
        QFETCH(SpeechGateSource, source);
        QFETCH(float, confidence);
        GateRig rig;
        QVERIFY(rig.listen());
        rig.classifier.firstResult = true;
        rig.classifier.producedFirstResult = true;
        rig.classifier.confidence = .8f;
        rig.classifier.pendingAnalyses = pending;
        rig.classifier.lastResultAt = rig.clock.now().addMSecs(-ageMs);
        const int stops = rig.classifier.stops;
        const auto verdict = rig.listener.speechGateEvaluator().evaluate({}, measuredAt(-20), -42, rig.clock.now());
        QVERIFY(verdict);
        QCOMPARE(verdict->speech, speech);
        QCOMPARE(verdict->source, source);
        QVERIFY2(std::abs(verdict->confidence - confidence) < 1e-5f, qPrintable(QString::number(verdict->confidence)));
        QCOMPARE(rig.listener.speechGateSource(), source);
        // Only the idle stale classifier is handed to its recovery.
        QCOMPARE(rig.classifier.stops - stops, source == SpeechGateSource::off ? 1 : 0);
    }

    // A classifier with no first result is warming up until 5.0 s of audio or 12.0 s have passed.
    void warmUpEndsAtFiveSecondsOfAudioOrTwelveOfWallTime_data()
    {
        QTest::addColumn<double>("pushed");
        QTest::addColumn<qint64>("wallMs");
        QTest::addColumn<QString>("trigger");
        QTest::newRow("4.9 s pushed, 11.9 s since start") << 4.9 << qint64(11900) << QString();
        QTest::newRow("5.0 s pushed") << 5.0 << qint64(11900) << u"apple_silent_after_audio_consumed"_s;
        QTest::newRow("12.0 s since start") << 1.0 << qint64(12000) << u"wallclock_ceiling_tap_dead"_s;
    }
    void warmUpEndsAtFiveSecondsOfAudioOrTwelveOfWallTime()
    {
        QFETCH(double, pushed);
        QFETCH(qint64, wallMs);
        QFETCH(QString, trigger);
        GateRig rig;
        QVERIFY(rig.listen());
        rig.classifier.pushedSeconds = pushed;
        rig.clock.advance(wallMs);
        const auto verdict = rig.listener.speechGateEvaluator().evaluate({}, measuredAt(-20), -42, rig.clock.now());
        QVERIFY(verdict);
        QCOMPARE(verdict->speech, false);
        if (trigger.isEmpty()) {
            QVERIFY(rig.classifier.running);
            QCOMPARE(rig.listener.speechGateSource(), SpeechGateSource::off);
            return;
        }
        QVERIFY(!rig.classifier.running);
        QCOMPARE(rig.classifier.recoveryReasons, QStringList{u"Voice detection recovery pending"_s});
        const QVariantMap backoff = rig.lastPayload(u"vad_classifier_warmup_timeout_backoff"_s);
        QCOMPARE(backoff.value(u"trigger_kind"_s).toString(), trigger);
        QCOMPARE(backoff.value(u"next_retry_seconds"_s).toDouble(), 10.0);
        QVERIFY(rig.listener.classifierSupervisor().state().rmsFallbackAllowed);
    }

    // Warm-up failures a minute apart back off 10, 20, 40, 80, 120 s; at five the ceiling holds the
    // gate and stops nothing. Four within a minute rebuild the engine instead.
    void warmUpFailuresBackOffThenHitTheCeiling()
    {
        GateRig rig;
        QVERIFY(rig.listen());
        QList<double> retries;
        for (int failure = 1; failure <= 6; ++failure) {
            rig.clock.advance(61000);
            rig.classifier.running = true;
            rig.classifier.pushedSeconds = 5.0;
            const int stops = rig.classifier.stops;
            QVERIFY(rig.listener.speechGateEvaluator().evaluate({}, measuredAt(-20), -42, rig.clock.now()));
            if (failure <= 5) {
                QCOMPARE(rig.classifier.stops, stops + 1);
                retries.append(rig.lastPayload(u"vad_classifier_warmup_timeout_backoff"_s).value(u"next_retry_seconds"_s).toDouble());
            } else {
                QCOMPARE(rig.classifier.stops, stops);
                QCOMPARE(rig.lastPayload(u"vad_classifier_warmup_timeout_skipped_ceiling"_s).value(u"ceiling"_s).toInt(), 5);
            }
        }
        QCOMPARE(retries, (QList<double>{10, 20, 40, 80, 120}));

        GateRig quick;
        QVERIFY(quick.listen());
        for (int failure = 1; failure <= 4; ++failure) {
            quick.clock.advance(1000);
            quick.classifier.running = true;
            quick.classifier.pushedSeconds = 5.0;
            const auto verdict = quick.listener.speechGateEvaluator().evaluate({}, measuredAt(-20), -42,
                                                                               quick.clock.now());
            QCOMPARE(verdict.has_value(), failure < 4);
        }
        const QVariantMap rebuild = quick.lastPayload(u"vad_classifier_warmup_tier2_engine_rebuild"_s);
        QCOMPARE(rebuild.value(u"tier1_failure_count"_s).toInt(), 3);
        QVERIFY(!quick.listener.classifierSupervisor().state().rmsFallbackAllowed);
    }

    // With the fallback latched and allowed by the user, loudness judges against the floor.
    void loudnessJudgesOnceTheFallbackIsLatched_data()
    {
        QTest::addColumn<float>("db");
        QTest::addColumn<bool>("speech");
        QTest::addColumn<float>("confidence");
        QTest::newRow("-46 dBFS") << -46.0f << false << 0.0f;
        QTest::newRow("-42 dBFS") << -42.0f << true << 0.2857f;
        QTest::newRow("-28 dBFS") << -28.0f << true << 1.0f;
    }
    void loudnessJudgesOnceTheFallbackIsLatched()
    {
        QFETCH(float, db);
        QFETCH(bool, speech);
        QFETCH(float, confidence);
        GateRig rig;
        rig.classifier.startSucceeds = false;
        QVERIFY(!rig.listen());
        rig.settings.set(AmbientListenerSettings::rmsFallbackEnabled, true);
        const auto verdict = rig.listener.speechGateEvaluator().evaluate({}, measuredAt(db), -42, rig.clock.now());
        QVERIFY(verdict);
        QCOMPARE(verdict->source, SpeechGateSource::rmsFallback);
        QCOMPARE(verdict->speech, speech);
        QVERIFY(std::abs(verdict->confidence - confidence) < 1e-4f);

        rig.settings.set(AmbientListenerSettings::rmsFallbackEnabled, false);
        const auto closed = rig.listener.speechGateEvaluator().evaluate({}, measuredAt(db), -42, rig.clock.now());
        QCOMPARE(closed->source, SpeechGateSource::off);
        QVERIFY(!closed->speech);
    }

    // Suspended analysis on a Bluetooth output: the local gate judges and its onset is 0.3 s.
    void theBluetoothGateJudgesSuspendedBluetoothRoutes()
    {
        GateRig rig;
        rig.hardware.setDefaultOutput(rig.headset);
        rig.settings.set(RecorderSettings::forceSuspendSoundAnalysis, true);
        rig.pump();
        rig.listener.start();
        QVERIFY(rig.waitForState(AmbientListenerState::Kind::listening));
        rig.clock.advance(SoundClassifierSupervisor::startDelayMs);
        QCOMPARE(rig.listener.speechGateSource(), SpeechGateSource::localBluetoothVoiceActivity);
        const QDateTime start = rig.clock.now();
        const auto verdictAt = [&](qint64 ms, float db) {
            return rig.listener.speechGateEvaluator().evaluate({}, {1, 1, db}, -42, start.addMSecs(ms));
        };
        QVERIFY(verdictAt(0, -60)->localBluetooth);
        QVERIFY(verdictAt(700, -60)->localBluetooth);
        QCOMPARE(rig.listener.speechGateEvaluator().localBluetoothGate().startedAt(), std::optional<QDateTime>(start));
        QCOMPARE(rig.listener.localBluetoothSpeechRouteSignature(), u"alsa_input.pci.analog-stereo|%1|48000|1"_s.arg(AudioTransport::builtIn));
        QVERIFY(rig.lastPayload(u"vad_gate_diagnostic"_s).contains(u"local_speech_raw_score"_s));

        // A route change forgets the gate and closes the run it reported.
        QVERIFY(rig.listener.resetLocalBluetoothSpeechGateForRouteChange(u"test_route"_s));
        QVERIFY(!rig.listener.speechGateEvaluator().localBluetoothGate().startedAt());
        QCOMPARE(rig.lastPayload(u"local_bluetooth_speech_gate_route_reset"_s).value(u"trigger"_s).toString(), u"test_route"_s);
        QVERIFY(!rig.listener.resetLocalBluetoothSpeechGateForRouteChange(u"again"_s));
    }

    // The local gate's speech must last 0.3 s, not 0.15 s, before the gate reports voiced: a
    // 200 Hz tone after 0.7 s of calibration on quiet noise is speech from its second buffer on.
    void theBluetoothGateOnsetIsThreeTenths()
    {
        GateRig rig;
        QVERIFY(rig.listenOnBluetoothGate());
        rig.speakOnBluetoothGate(1000);
        QCOMPARE(rig.listener.speechGateSource(), SpeechGateSource::localBluetoothVoiceActivity);
        QCOMPARE(rig.published, QString());
        rig.bluetoothGateSignalAt(1100, 0.3f, true);
        QCOMPARE(rig.published, u"V"_s);
    }

    // A route change while the local gate hears speech forgets the gate and ends the voiced run
    // for every listener: none may wait for a silence the reset gate would never report.
    void aRouteResetWhileVoicedPublishesSilent()
    {
        GateRig rig;
        QVERIFY(rig.listenOnBluetoothGate());
        rig.speakOnBluetoothGate(1100);
        QCOMPARE(rig.published, u"V"_s);
        QVERIFY(rig.listener.resetLocalBluetoothSpeechGateForRouteChange(u"headset_profile"_s));
        QCOMPARE(rig.published, u"VS"_s);
        QCOMPARE(rig.lastPayload(u"local_bluetooth_speech_gate_route_reset"_s).value(u"was_voiced"_s), QVariant(true));
        QVERIFY(!rig.listener.speechGateEvaluator().localBluetoothGate().startedAt());
    }

    // A forced refresh that waits behind a route change in hand keeps its force when an unforced
    // one joins it later: the replay restarts the engine. The route change in hand is a same-route
    // change on a live tap, which only probes; its gate reset ends the voiced run meanwhile.
    void aWaitingForcedRefreshKeepsItsForce()
    {
        GateRig rig;
        QVERIFY(rig.listenOnBluetoothGate());
        // Past the settle window after the start, the tap delivering.
        rig.speakOnBluetoothGate(1600);
        QCOMPARE(rig.published, u"V"_s);
        bool asked = false;
        connect(&rig.listener, &AmbientListenerService::activity, this, [&](Activity activity) {
            if (asked || activity != Activity::silent)
                return;
            asked = true;
            rig.listener.requestRouteRefresh(u"forced"_s, true);
            rig.listener.requestRouteRefresh(u"unforced"_s, false);
        });
        rig.listener.requestRouteRefresh(u"outer"_s, false);
        QVERIFY(asked);
        QCOMPARE(rig.count(u"ambient_route_change_coalesced"_s), 2);
        QVERIFY(rig.restartTriggers().isEmpty());
        rig.pump();
        QCOMPARE(rig.restartTriggers(), QStringList{u"forced+unforced"_s});
    }

    // A Silero speech end with the classifier quiet (0.10 against 0.30) fires silent at once unless
    // Silero's own probability still reads voiced: at or above the percent setting less 0.1.
    void aSileroSpeechEndFiresUnlessSileroStillHearsSpeech_data()
    {
        QTest::addColumn<QVariant>("percent");
        QTest::addColumn<float>("probability");
        QTest::addColumn<bool>("fires");
        QTest::newRow("default, 0.39") << QVariant() << 0.39f << true;
        QTest::newRow("default, 0.40") << QVariant() << 0.40f << false;
        QTest::newRow("0 is 50, 0.40") << QVariant(0) << 0.40f << false;
        QTest::newRow("5 is 20, 0.09") << QVariant(5) << 0.09f << true;
        QTest::newRow("5 is 20, 0.10") << QVariant(5) << 0.10f << false;
        QTest::newRow("95 is 80, 0.69") << QVariant(95) << 0.69f << true;
        QTest::newRow("95 is 80, 0.70") << QVariant(95) << 0.70f << false;
    }
    void aSileroSpeechEndFiresUnlessSileroStillHearsSpeech()
    {
        QFETCH(QVariant, percent);
        QFETCH(float, probability);
        QFETCH(bool, fires);
        GateRig rig;
        if (percent.isValid())
            rig.settings.setValue(u"nolvar.voice.sileroSilenceThresholdPct"_s, percent);
        QVERIFY(rig.listen());
        QCOMPARE(rig.silero.enables, 1);
        rig.listener.enableSileroIfNeeded();
        QCOMPARE(rig.silero.enables, 1);
        rig.bufferAt(0, .8f);
        rig.bufferAt(150, .8f);
        QVERIFY(rig.classifier.emitRawResult(0.25f, rig.clock.now()));
        rig.silero.speechProbability = probability;
        QVERIFY(rig.silero.sendSpeechEnd());
        QCOMPARE(rig.published, fires ? u"VS"_s : u"V"_s);
        QCOMPARE(rig.listener.speechGateStateMachine().inTailMode(), fires);
        QCOMPARE(rig.count(u"vad_silent_fire_silero"_s), fires ? 1 : 0);
        QCOMPARE(rig.count(u"vad_silent_suppress_silero_still_voiced"_s), fires ? 0 : 1);
        // Any silence within the last 2 s makes the next speech end do nothing at all.
        rig.silero.speechProbability = 0;
        rig.log.clear();
        rig.clock.advance(1999);
        QVERIFY(rig.silero.sendSpeechEnd());
        QCOMPARE(rig.log.entries().isEmpty(), fires);
    }

    // With the classifier at 0.35 against 0.30 the close is deferred and polled every 200 ms.
    void aVetoedSpeechEndIsDeferredAtMostThreeSeconds_data()
    {
        QTest::addColumn<int>("classifierQuietsAtPoll");
        QTest::addColumn<int>("sileroSpeaksAtPoll");
        QTest::addColumn<qint64>("firesAfterMs");
        QTest::newRow("the classifier agrees at the third poll") << 3 << 0 << qint64(600);
        QTest::newRow("the veto expires at the 15th poll") << 0 << 0 << qint64(3000);
        QTest::newRow("Silero hears speech again") << 0 << 4 << qint64(-1);
    }
    void aVetoedSpeechEndIsDeferredAtMostThreeSeconds()
    {
        QFETCH(int, classifierQuietsAtPoll);
        QFETCH(int, sileroSpeaksAtPoll);
        QFETCH(qint64, firesAfterMs);
        GateRig rig;
        QVERIFY(rig.listenVoiced());
        QVERIFY(rig.classifier.emitRawResult(0.875f, rig.clock.now()));
        QVERIFY(rig.silero.sendSpeechEnd());
        QVERIFY(rig.silero.sendSpeechEnd());
        QCOMPARE(rig.count(u"vad_silent_defer_silero_apple_voiced"_s), 2);
        QVERIFY(rig.listener.speechGateStateMachine().hasPendingSileroDeferredClose());
        qint64 firedAt = -1;
        for (int poll = 1; poll <= 20 && firedAt < 0; ++poll) {
            if (poll == classifierQuietsAtPoll)
                QVERIFY(rig.classifier.emitRawResult(0.0f, rig.clock.now()));
            rig.silero.speechActive = poll == sileroSpeaksAtPoll;
            rig.clock.advance(SpeechGateStateMachine::sileroDeferralPollMs);
            if (rig.published == u"VS"_s)
                firedAt = poll * SpeechGateStateMachine::sileroDeferralPollMs;
        }
        QCOMPARE(firedAt, firesAfterMs);
        QVERIFY(!rig.listener.speechGateStateMachine().hasPendingSileroDeferredClose());
        QCOMPARE(rig.count(u"vad_silent_fire_silero_deferred"_s), firesAfterMs > 0 ? 1 : 0);
    }

    // A Silero fire on a gate already silent still logs and publishes, and leaves tail mode alone;
    // a voiced transition cancels a pending deferral.
    void sileroFiresOnASilentGateAndVoicingCancelsADeferral()
    {
        GateRig rig;
        QVERIFY(rig.listen());
        QVERIFY(rig.silero.sendSpeechEnd());
        QCOMPARE(rig.published, u"S"_s);
        QVERIFY(!rig.listener.speechGateStateMachine().inTailMode());

        rig.clock.advance(3000);
        QVERIFY(rig.classifier.emitRawResult(0.875f, rig.clock.now()));
        QVERIFY(rig.silero.sendSpeechEnd());
        QVERIFY(rig.listener.speechGateStateMachine().hasPendingSileroDeferredClose());
        rig.bufferAt(3000, .8f);
        rig.bufferAt(3150, .8f);
        QCOMPARE(rig.published, u"SV"_s);
        QVERIFY(!rig.listener.speechGateStateMachine().hasPendingSileroDeferredClose());
        rig.clock.advance(5000);
        QCOMPARE(rig.published, u"SV"_s);
    }
};

QTEST_GUILESS_MAIN(SpeechGateTest)
#include "tst_speech_gate.moc"
