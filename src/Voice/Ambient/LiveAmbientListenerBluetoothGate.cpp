// The local Bluetooth gate inside the listener: the route it is calibrated for, one buffer's score
// under the threshold read now, and its resets, the one after a route change also ending a voiced
// run it had reported.
#include "Voice/Ambient/LiveAmbientListener.h"

#include "Core/EventLog.h"
#include "Voice/Ambient/AmbientListenerSettings.h"
#include "Voice/Devices/AudioDeviceQueries.h"
#include "Voice/Devices/AudioInputDeviceService.h"

using namespace Qt::StringLiterals;

// Asks the device queries afresh on each call and joins their answers with the listener's own
// sample rate and channel count, so the same device at another rate can give another signature.
QString LiveAmbientListener::localBluetoothSpeechRouteSignature() const
{
    const AudioDeviceQueries &queries = m_peers.devices.queries();
    return LocalBluetoothSpeechGate::makeRouteSignature(queries.effectiveCurrentUID(),
                                                        queries.effectiveCurrentTransportType(), m_sampleRate,
                                                        m_inputChannelCount);
}

// Scores one mono buffer with the gate, handing over the level already measured, the active noise
// floor and whether the last gate event was voiced.
LocalSpeechScore LiveAmbientListener::localBluetoothSpeechScore(std::span<const float> mono,
                                                                const SpeechGateLevels::Measurement &level,
                                                                float activeFloorDb, const QDateTime &now)
{
    // Read per buffer, so a changed setting takes effect at the next buffer without a restart.
    const float threshold = AmbientListenerSettings::speechThreshold(
        m_settings, AmbientListenerSettings::bluetoothSpeechThreshold.name(),
        AmbientListenerSettings::bluetoothSpeechThreshold.builtIn);
    const QString signature = localBluetoothSpeechRouteSignature();
    std::optional<QString> previous;
    const LocalSpeechScore score = m_localBluetoothGate.score(
        {mono, level.db, level.rms, level.peak, activeFloorDb, now},
        {signature, threshold, m_gateStates.lastEvent() == Activity::voiced}, &previous);
    // Filled by the gate when it finds a signature other than the one it was calibrated for; it
    // holds the old signature for the log.
    if (previous) {
        logAmbientConsole(u"[NolvarVAD] gate=local_bluetooth reset=route_signature_changed previous=%1 current=%2"_s.arg(
            *previous, signature));
    }
    return score;
}

void LiveAmbientListener::resetLocalBluetoothSpeechGate()
{
    m_localBluetoothGate.reset();
}

// Returns false, touching nothing, when the local gate is neither the current source nor holds a
// start time or a signature; true means a reset was made.
bool LiveAmbientListener::resetLocalBluetoothSpeechGateForRouteChange(const QString &trigger)
{
    if (m_speechGateSource != SpeechGateSource::localBluetoothVoiceActivity && !m_localBluetoothGate.startedAt()
        && !m_localBluetoothGate.routeSignature())
        return false;
    // Both values are read before the resets below, which clear the state they come from.
    const bool wasVoiced = m_gateStates.lastEvent() == Activity::voiced;
    const QString prior = m_localBluetoothGate.routeSignature().value_or(QString());
    resetLocalBluetoothSpeechGate();
    resetVADGateDiagnostics();
    publishSpeechGate(SpeechGateSource::off, 0, std::nullopt);
    m_gateStates.resetRuns();
    // Every subscriber sees the voiced run end.
    if (wasVoiced)
        publishActivity(Activity::silent, m_clock.now());
    // The current signature is computed after the reset, from the route as it is now, so the entry
    // shows both sides of the change.
    m_log.log(EventKind::gateDrop, u"Bluetooth speech gate reset after audio route change"_s, {},
              {{u"step"_s, u"local_bluetooth_speech_gate_route_reset"_s},
               {u"trigger"_s, trigger},
               {u"was_voiced"_s, wasVoiced},
               {u"prior_route_signature"_s, prior},
               {u"current_route_signature"_s, localBluetoothSpeechRouteSignature()}});
    logAmbientConsole(u"[NolvarVAD] gate=local_bluetooth reset=route_change trigger=%1 wasVoiced=%2"_s.arg(trigger).arg(
        wasVoiced ? 1 : 0));
    return true;
}
