// What the classifier does with each result of its analyser: accepted on the analyser's thread only
// for the current request (tick, raw-result handler), then published on this object's thread
// (smoothed confidence, strongest class, first-result event, music advisory); failures and
// completion of the current request end the run but keep its timeline.
#include "Voice/Listening/SoundAnalysis/SoundClassifierService.h"

#include "Core/EventLog.h"
#include "Voice/Listening/SoundAnalysis/SoundAnalysisPushState.h"

#include <cmath>

using namespace Qt::StringLiterals;

bool SoundClassifierService::isCurrentRequest(quint64 request) const
{
    QMutexLocker locker(&m_push->lock);
    return m_push->activeRequestID == request;
}

void SoundClassifierService::analyzerDidProduce(quint64 request, const SoundClassificationResult &result)
{
    std::optional<QDateTime> streamStart;
    {
        QMutexLocker locker(&m_push->lock);
        streamStart = m_push->streamStartWallTime;
    }
    const ClassificationSnapshot snapshot = ClassificationSnapshot::from(result, streamStart, m_clock.now());
    {
        QMutexLocker locker(&m_push->lock);
        if (m_push->activeRequestID != request)
            return;
        m_push->hasProducedFirstResult = true;
        m_push->lastProducedResultUpdatedAt = snapshot.updatedAt;
    }
    m_ticks.append({snapshot.updatedAt, snapshot.speechConfidence, snapshot.synthesizerConfidence,
                    snapshot.singingConfidence, snapshot.topNonSpeechIdentifier});
    RawResultHandler handler;
    {
        QMutexLocker locker(&m_push->lock);
        if (m_push->activeRequestID == request)
            handler = m_push->onRawResult;
    }
    if (handler)
        handler(snapshot.speechConfidence, snapshot.updatedAt);
    QMetaObject::invokeMethod(this, [this, snapshot, request] { handleResult(snapshot, request); }, Qt::QueuedConnection);
}

void SoundClassifierService::analyzerDidFail(quint64 request, const QString &description)
{
    if (!isCurrentRequest(request))
        return;
    QMetaObject::invokeMethod(this, [this, request, description] { handleEnd(request, description); },
                              Qt::QueuedConnection);
}

void SoundClassifierService::analyzerDidComplete(quint64 request)
{
    if (!isCurrentRequest(request))
        return;
    QMetaObject::invokeMethod(this, [this, request] { handleEnd(request, std::nullopt); }, Qt::QueuedConnection);
}

void SoundClassifierService::handleEnd(quint64 request, const std::optional<QString> &failure)
{
    if (m_request != request)
        return;
    deactivateAnalyzerPreservingTimeline();
    if (failure) {
        m_log.log(EventKind::error, u"VAD: sound classifier runtime failed — falling back to dBFS threshold"_s, {},
                  {{u"step"_s, u"vad_engine_runtime_failed"_s},
                   {u"error"_s, *failure},
                   {u"had_first_result"_s, m_hasFirstResult}});
    } else {
        m_log.log(EventKind::gateDrop, u"VAD: sound classifier request completed — falling back to dBFS threshold"_s, {},
                  {{u"step"_s, u"vad_engine_completed"_s}, {u"had_first_result"_s, m_hasFirstResult}});
    }
}

void SoundClassifierService::handleResult(const ClassificationSnapshot &snapshot, quint64 request)
{
    if (m_request != request)
        return;
    // The listener's queue already holds this result's raw value, so its smoothed value includes it.
    m_speechConfidence = m_peers.smoothedConfidence ? m_peers.smoothedConfidence() : snapshot.speechConfidence;
    m_topNonSpeechClass = snapshot.topNonSpeechIdentifier;
    m_lastResult = snapshot;
    const QDateTime now = m_clock.now();
    updateMusicSuppressionGate(snapshot.speechConfidence, snapshot.topNonSpeechIdentifier,
                               snapshot.topNonSpeechConfidence, now);
    const bool hadFirstResult = std::exchange(m_hasFirstResult, true);
    m_stoppedRecoveryReason.reset();
    cancelWarmupWatchdog();
    m_warmupTimedOut = false;
    if (!hadFirstResult && !m_firstResultLoggedForCurrentRun) {
        m_firstResultLoggedForCurrentRun = true;
        m_log.log(EventKind::perfStep, u"VAD: first sound classifier result received"_s, {},
                  {{u"step"_s, u"vad_engine_first_result"_s},
                   {u"speech_confidence_raw"_s, snapshot.speechConfidence},
                   {u"speech_confidence_smoothed"_s, m_speechConfidence},
                   {u"synthesizer_confidence"_s, snapshot.synthesizerConfidence},
                   {u"singing_confidence"_s, snapshot.singingConfidence},
                   {u"top_non_speech"_s, snapshot.topNonSpeechIdentifier.value_or(QString())},
                   {u"top_non_speech_confidence"_s, snapshot.topNonSpeechConfidence},
                   {u"result_lag_ms"_s, std::max<qint64>(snapshot.updatedAt.msecsTo(now), 0)}});
    }
    refreshHealth();
    Q_EMIT resultPublished();
}

void SoundClassifierService::updateMusicSuppressionGate(float speechConf, const std::optional<QString> &nonSpeechClass,
                                                        float nonSpeechConf, const QDateTime &now)
{
    const QVariantMap advisory{{u"role"_s, u"advisory"_s}, {u"wake_text_lanes_suspended"_s, false}};
    switch (m_advisory.update(speechConf, nonSpeechClass, nonSpeechConf, now)) {
    case MusicAdvisory::Change::none:
        return;
    case MusicAdvisory::Change::entered: {
        QVariantMap payload = advisory;
        payload.insert({{u"step"_s, u"music_suppression_entered"_s},
                        {u"class"_s, nonSpeechClass.value_or(QString())},
                        {u"music_conf"_s, double(nonSpeechConf)},
                        {u"speech_conf"_s, double(speechConf)}});
        m_log.log(EventKind::perfStep, u"Music classification advisory entered"_s, {}, payload);
        Q_EMIT musicSuppressingChanged(true);
        return;
    }
    case MusicAdvisory::Change::exited: {
        QVariantMap payload = advisory;
        payload.insert({{u"step"_s, u"music_suppression_exited"_s}, {u"speech_conf"_s, double(speechConf)}});
        m_log.log(EventKind::perfStep, u"Music classification advisory cleared"_s, {}, payload);
        Q_EMIT musicSuppressingChanged(false);
        return;
    }
    case MusicAdvisory::Change::safetyCleared: {
        QVariantMap payload = advisory;
        payload.insert(u"step"_s, u"music_suppression_safety_clear"_s);
        m_log.log(EventKind::perfStep, u"Music classification advisory force-cleared after stale timeout"_s, {}, payload);
        Q_EMIT musicSuppressingChanged(false);
        return;
    }
    }
}

QList<SoundConfidenceTick> SoundClassifierService::confidenceTimeline(const QDateTime &from, const QDateTime &to) const
{
    return m_ticks.snapshot(from, to);
}

SoundConfidenceStats SoundClassifierService::aggregatedConfidenceStats(const QDateTime &from, const QDateTime &to) const
{
    return TickRing::statistics(m_ticks.snapshot(from, to));
}
