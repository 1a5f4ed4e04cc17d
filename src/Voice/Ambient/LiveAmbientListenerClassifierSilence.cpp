// The off-main silence path: the classifier's raw results are smoothed on the classifier-silence
// queue and, while the gate has armed it, end a voiced run as soon as the smoothed confidence has
// stayed below the threshold for the hysteresis, without waiting for the next buffer.
#include "Voice/Ambient/LiveAmbientListener.h"

#include "Core/EventLog.h"
#include "Core/SerialQueue.h"

#include <QPointer>

#include <cmath>

using namespace Qt::StringLiterals;

void LiveAmbientListener::onClassifierSilenceQueue(std::function<void(OffMainClassifierVADState &)> job) const
{
    m_classifierSilenceQueue->dispatch([alive = m_alive, state = &m_classifierSilenceState, job = std::move(job)] {
        if (alive->load())
            job(*state);
    });
}

void LiveAmbientListener::handleClassifierRawConfidence(float confidence, const QDateTime &at)
{
    m_classifierSilenceQueue->dispatch([this, alive = m_alive, confidence, at] {
        if (alive->load())
            processClassifierRawConfidence(confidence, at);
    });
}

void LiveAmbientListener::processClassifierRawConfidence(float confidence, const QDateTime &at)
{
    const std::optional<OffMainClassifierVADState::Fire> fire = m_classifierSilenceState.process(confidence, at);
    if (!fire)
        return;
    const QVariantMap payload{
        {u"step"_s, u"vad_silent_fire_offmain"_s},
        {u"smoothed_confidence"_s, double(fire->smoothedConfidence)},
        {u"apple_threshold"_s, double(fire->threshold)},
        {u"silent_held_ms"_s, fire->heldMs},
        {u"silence_hysteresis_ms"_s, qint64(std::trunc(fire->hysteresisSeconds * 1000.0))},
    };
    // The destructor waits for this queue, so the listener is still whole here; the posted work is
    // dropped if it goes before it runs.
    QMetaObject::invokeMethod(this, [this, payload] {
        m_log.log(EventKind::perfStep, u"VAD: .silent fired by off-main classifier fast-path"_s, {}, payload);
    }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(this, [this] {
        // The gate's own run bookkeeping is left alone: it learns of the fire through its queries.
        m_publishedVoicedRunStartedAt.reset();
        Q_EMIT activity(Activity::silent);
    }, Qt::QueuedConnection);
}

float LiveAmbientListener::offMainClassifierSmoothedConfidence() const
{
    float smoothed = 0;
    m_classifierSilenceQueue->dispatchSync([&] { smoothed = m_classifierSilenceState.smoothedConfidence; });
    return smoothed;
}

double LiveAmbientListener::silenceHysteresisSeconds() const
{
    return m_silenceHysteresisOverrideMs > 0 ? double(m_silenceHysteresisOverrideMs) / 1000.0
                                             : m_cachedSilenceHysteresisSeconds;
}

void LiveAmbientListener::armClassifierSilence()
{
    const double hysteresis = silenceHysteresisSeconds();
    const float threshold = m_cachedAppleSpeechThreshold;
    onClassifierSilenceQueue([hysteresis, threshold](OffMainClassifierVADState &state) { state.arm(threshold, hysteresis); });
}

void LiveAmbientListener::disarmClassifierSilence()
{
    onClassifierSilenceQueue([](OffMainClassifierVADState &state) { state.disarm(); });
}

void LiveAmbientListener::recordClassifierSilenceFired(const QDateTime &at)
{
    onClassifierSilenceQueue([at](OffMainClassifierVADState &state) { state.recordFiredElsewhere(at); });
}

bool LiveAmbientListener::classifierSilenceFiredWithin(double windowSeconds) const
{
    const QDateTime now = m_clock.now();
    bool fired = false;
    m_classifierSilenceQueue->dispatchSync([&] { fired = m_classifierSilenceState.firedWithin(windowSeconds, now); });
    return fired;
}
