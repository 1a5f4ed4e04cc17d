// The voiced and silent state machine of the speech gate: the onset rule, the silence rule with its
// hysteresis and its Silero and off-main holds, the catch-up with a silence the off-main path has
// already published, and the cap on one voiced segment.
#include "Voice/Ambient/LiveAmbientListener.h"

#include "Core/EventLog.h"
#include "Voice/Ambient/StampAge.h"
#include "Voice/VAD/SileroVADService.h"
#include "Voice/VoiceLogging.h"

#include <cmath>

using namespace Qt::StringLiterals;

void LiveAmbientListener::resetActivityRuns()
{
    m_voicedRunStart.reset();
    m_silentRunStart.reset();
    m_lastVoicedEventAt.reset();
    m_lastEvent = Activity::silent;
}

bool LiveAmbientListener::enforceVoicedSegmentCap(const QDateTime &now)
{
    if (m_lastEvent != Activity::voiced || !m_lastVoicedEventAt
        || secondsSinceStamp(*m_lastVoicedEventAt, now) < maxVoicedSegmentSeconds)
        return false;
    const qint64 elapsed = qint64(std::trunc(secondsSinceStamp(*m_lastVoicedEventAt, now)));
    resetActivityRuns();
    qCInfo(lcVoice).noquote() << u"[Nolvar] forced .silent at %1s max-duration cap"_s.arg(maxVoicedSegmentSeconds, 0, 'f', 1);
    m_log.log(EventKind::perfStep, u"VAD: .silent forced by max-voiced-segment cap (long monologue)"_s, {},
              {{u"step"_s, u"vad_silent_fire_max_voiced_cap"_s},
               {u"elapsed_seconds"_s, elapsed},
               {u"cap_seconds"_s, qint64(maxVoicedSegmentSeconds)}});
    publishActivity(Activity::silent, m_clock.now());
    return true;
}

void LiveAmbientListener::runSpeechGateStateMachine(const GateVerdict &verdict, float classifierConfidence,
                                                    const QDateTime &now)
{
    if (verdict.speech)
        onSpeechBuffer(verdict, now);
    else
        onNonSpeechBuffer(verdict, classifierConfidence, now);
}

void LiveAmbientListener::onSpeechBuffer(const GateVerdict &verdict, const QDateTime &now)
{
    m_silentRunStart.reset();
    if (!m_voicedRunStart)
        m_voicedRunStart = now;
    const double onset = verdict.localBluetooth ? bluetoothOnsetSeconds : onsetSeconds;
    if (secondsSinceStamp(*m_voicedRunStart, now) < onset || m_lastEvent == Activity::voiced)
        return;
    m_lastEvent = Activity::voiced;
    m_lastVoicedEventAt = now;
    armClassifierSilence();
    publishActivity(Activity::voiced, m_clock.now());
    cancelSileroEndDeferredClose();
}

void LiveAmbientListener::onNonSpeechBuffer(const GateVerdict &verdict, float classifierConfidence, const QDateTime &now)
{
    m_voicedRunStart.reset();
    if (!m_silentRunStart)
        m_silentRunStart = now;

    // The off-main path has already published this silence: align without a second publication.
    if (m_classifierSilence.firedWithin(OffMainClassifierVADState::refractorySeconds)
        && m_lastEvent == Activity::voiced) {
        m_lastEvent = Activity::silent;
        m_lastVoicedEventAt.reset();
        m_voicedRunStart.reset();
        if (classifierConfidence >= m_cachedAppleSpeechThreshold)
            m_inV1TailMode = true;
        m_classifierSilence.disarm();
        return;
    }

    const double held = secondsSinceStamp(*m_silentRunStart, now);
    const double hysteresis = silenceHysteresisSeconds();
    if (held < hysteresis)
        return;
    const bool sileroReady = m_silero && m_silero->isModelReady();
    const float sileroProbability = m_silero ? m_silero->probability() : 0.0f;
    const bool sileroActive = m_silero && m_silero->isSpeechActive();
    if (sileroReady && (sileroActive || sileroProbability >= float(sileroHoldProbability)))
        return;
    // Repeats during a long silence are spaced by the last fire of any path.
    if (m_classifierSilence.firedWithin(m_lastEvent == Activity::silent ? 5.0 : 0.5))
        return;

    m_log.log(EventKind::perfStep, u"VAD: .silent fired by MainActor process() (Apple V1 + slider hysteresis)"_s, {},
              {{u"step"_s, u"vad_silent_fire_mainactor"_s},
               {u"apple_confidence"_s, double(classifierConfidence)},
               {u"apple_threshold"_s, double(m_cachedAppleSpeechThreshold)},
               {u"silero_probability"_s, double(sileroProbability)},
               {u"silero_active"_s, sileroActive},
               {u"silent_held_ms"_s, qint64(std::trunc(held * 1000.0))},
               {u"silence_hysteresis_ms"_s, qint64(std::trunc(hysteresis * 1000.0))},
               {u"gate_source"_s, SpeechGateSources::rawValue(verdict.source)}});
    m_lastEvent = Activity::silent;
    m_lastVoicedEventAt.reset();
    const QDateTime firedAt = m_clock.now();
    m_classifierSilence.recordFiredElsewhere(firedAt);
    publishActivity(Activity::silent, firedAt);
}
