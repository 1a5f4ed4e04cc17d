// The per-buffer speech gate in its order: first-frame bookkeeping, level, the dead-stream watch of
// a headset captured straight from its source, the learned noise floor, the meter and the
// pre-roll ring; then the voiced-segment cap, the source evaluation, the health snapshot and the
// voiced and silent state machine.
#include "Voice/Listening/Ambient/LiveAmbientListener.h"

#include "Core/EventLog.h"
#include "Voice/Listening/Ambient/SpeechGateLevels.h"
#include "Voice/Shared/SoundClassifier.h"

#include <cmath>

using namespace Qt::StringLiterals;

void LiveAmbientListener::process(std::span<const float> monoSamples)
{
    if (monoSamples.empty())
        return;
    const QDateTime now = m_clock.now();
    m_lastTapFrameProcessedAt = now;
    const bool firstOfRun = !m_tapHasDeliveredFrame;
    setTapHasDeliveredFrame(true);
    setFirstTapWatchdogExhausted(false);
    m_livenessWatchdog.resetNoFirstTapRestarts();

    const SpeechGateLevels::Measurement level = SpeechGateLevels::measure(monoSamples);
    m_source.checkLevel(level.db);

    if (firstOfRun) {
        m_log.log(EventKind::gateDrop,
                  u"Ambient first frame delivered (rms %1, %2 dBFS)"_s.arg(double(level.rms), 0, 'f', 4)
                      .arg(qint64(std::trunc(level.db))),
                  {},
                  {{u"step"_s, u"ambient_first_frame"_s},
                   {u"using_hal_source"_s, m_source.isActive()},
                   {u"hal_suppressed"_s, m_source.isSuppressed()},
                   {u"rms"_s, double(level.rms)},
                   {u"db"_s, double(level.db)},
                   {u"frame_count"_s, qint64(monoSamples.size())},
                   {u"route_uses_bluetooth"_s, routeUsesBluetooth()}});
    }

    // The room is learned only from silence quieter than the configured floor.
    if (m_gateStates.lastEvent() == Activity::silent && level.db < m_cachedVoicedFloorDb) {
        m_adaptiveNoiseFloorDb = SpeechGateLevels::learnedNoiseFloor(m_adaptiveNoiseFloorDb, m_adaptiveNoiseSampleCount,
                                                                     level.db);
        m_adaptiveNoiseSampleCount = std::min(m_adaptiveNoiseSampleCount + 1, SpeechGateLevels::maxNoiseSamples);
    }
    const float effectiveFloor = effectiveVoicedFloorDb();

    const float meter = SpeechGateLevels::meterLevel(level.db);
    const double sincePublished = m_lastLevelPublishAt.isValid() ? double(m_lastLevelPublishAt.msecsTo(now)) / 1000.0
                                                                 : std::numeric_limits<double>::infinity();
    if (SpeechGateLevels::shouldPublishMeter(meter, m_audioLevel, sincePublished)) {
        publishLevel(meter, level.db);
        m_lastLevelPublishAt = now;
        m_lastMicDiagnosticsSnapshot = currentMicDiagnosticsSnapshot(true, now);
    }
    m_captureRing.append(monoSamples);

    if (m_gateStates.enforceVoicedSegmentCap(now))
        return;
    const float classifierConfidence = m_peers.classifier.speechConfidence();
    const std::optional<SpeechGateEvaluator::Verdict> verdict = m_gateEvaluator.evaluate(monoSamples, level,
                                                                                         effectiveFloor, now);
    if (!verdict)
        return;
    m_gateEvaluator.logClassifierHealthSnapshotIfNeeded({verdict->source, verdict->confidence,
                                                         verdict->onFreshClassifier, verdict->resultAgeSeconds,
                                                         level.db, verdict->analysisSuspended},
                                                        now);
    m_gateStates.run(verdict->speech, verdict->localBluetooth, verdict->source, classifierConfidence, now);
}
