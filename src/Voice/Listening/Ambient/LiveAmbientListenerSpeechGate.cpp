// The speech gate as the listener publishes it: its source, confidence and class (only on change,
// the Bluetooth gate starting afresh whenever it is switched in or out), the route the Bluetooth
// gate is calibrated for, and its reset after a route change, which also ends a voiced run it had
// reported.
#include "Voice/Listening/Ambient/LiveAmbientListener.h"

#include "Core/EventLog.h"
#include "Voice/Shared/VoiceLogging.h"
#include "Voice/Input/Devices/AudioDeviceQueries.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"

using namespace Qt::StringLiterals;

QString LiveAmbientListener::localBluetoothSpeechRouteSignature() const
{
    const AudioDeviceQueries &queries = m_peers.devices.queries();
    return LocalBluetoothSpeechGate::makeRouteSignature(
        queries.effectiveCurrentUID(), queries.effectiveCurrentTransportType(), m_sampleRate, m_inputChannelCount);
}

void LiveAmbientListener::logAmbientConsole(const QString &line)
{
    qCInfo(lcVoice).noquote() << line;
}

void LiveAmbientListener::publishSpeechGate(SpeechGateSource source, float confidence,
                                            const std::optional<QString> &topNonSpeech)
{
    const float clamped = std::clamp(confidence, 0.0f, 1.0f);
    if (m_speechGateSource == source && m_speechGateConfidence == clamped && m_speechGateTopNonSpeech == topNonSpeech)
        return;
    if (source != m_speechGateSource
        && (source == SpeechGateSource::localBluetoothVoiceActivity
            || m_speechGateSource == SpeechGateSource::localBluetoothVoiceActivity))
        m_gateEvaluator.resetLocalBluetoothGate();
    m_speechGateSource = source;
    m_speechGateConfidence = clamped;
    m_speechGateTopNonSpeech = topNonSpeech;
    Q_EMIT speechGateChanged();
}

bool LiveAmbientListener::resetLocalBluetoothSpeechGateForRouteChange(const QString &trigger)
{
    if (m_speechGateSource != SpeechGateSource::localBluetoothVoiceActivity
        && !m_gateEvaluator.localBluetoothGate().startedAt() && !m_gateEvaluator.localBluetoothGate().routeSignature())
        return false;
    const bool wasVoiced = m_gateStates.lastEvent() == Activity::voiced;
    const QString prior = m_gateEvaluator.localBluetoothGate().routeSignature().value_or(QString());
    m_gateEvaluator.resetLocalBluetoothGate();
    m_gateEvaluator.resetDiagnostics();
    publishSpeechGate(SpeechGateSource::off, 0, std::nullopt);
    m_gateStates.resetRuns();
    // Every subscriber sees the voiced run end.
    if (wasVoiced)
        publishActivity(Activity::silent, m_clock.now());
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
