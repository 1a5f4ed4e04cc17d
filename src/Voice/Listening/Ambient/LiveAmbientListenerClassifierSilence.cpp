// The silence the off-main path fires, reported and published on the main thread.
#include "Voice/Listening/Ambient/LiveAmbientListener.h"

#include "Core/EventLog.h"

#include <cmath>

using namespace Qt::StringLiterals;

void LiveAmbientListener::onClassifierSilenceFired(const OffMainClassifierVADState::Fire &fire)
{
    const QVariantMap payload{
        {u"step"_s, u"vad_silent_fire_offmain"_s},
        {u"smoothed_confidence"_s, double(fire.smoothedConfidence)},
        {u"apple_threshold"_s, double(fire.threshold)},
        {u"silent_held_ms"_s, fire.heldMs},
        {u"silence_hysteresis_ms"_s, qint64(std::trunc(fire.hysteresisSeconds * 1000.0))},
    };
    // The destructor waits for this queue, so the listener is still whole here; the posted work is
    // dropped if it goes before it runs.
    QMetaObject::invokeMethod(this, [this, payload] {
        m_log.log(EventKind::perfStep, u"VAD: .silent fired by off-main classifier fast-path"_s, {}, payload);
    }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(this, [this] {
        // The gate's own run bookkeeping is left alone: it learns of the fire through its queries.
        m_readings.publishActivity(Activity::silent, {});
    }, Qt::QueuedConnection);
}
