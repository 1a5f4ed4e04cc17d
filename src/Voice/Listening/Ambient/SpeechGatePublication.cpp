/*
 * Holds the last published gate source, confidence and non-speech class, and tells the owner when
 * one of them changes. Switching into or out of the local Bluetooth gate resets that gate before
 * the owner is notified. A route change goes further: it clears the gate, the diagnostics throttle
 * and the state machine's runs, and publishes a silence if a voiced run was open.
 */
#include "Voice/Listening/Ambient/SpeechGatePublication.h"

#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Voice/Input/Devices/AudioDeviceQueries.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Listening/Ambient/LocalBluetoothSpeechGate.h"
#include "Voice/Listening/Ambient/SpeechGateEvaluator.h"
#include "Voice/Listening/Ambient/SpeechGateStateMachine.h"
#include "Voice/Shared/VoiceLogging.h"

#include <algorithm>

using namespace Qt::StringLiterals;

SpeechGatePublication::SpeechGatePublication(Host host, Peers peers)
    : m_host(std::move(host))
    , m_peers(peers)
{
}

QString SpeechGatePublication::localBluetoothRouteSignature() const
{
    const AudioDeviceQueries &queries = m_peers.devices.queries();
    return LocalBluetoothSpeechGate::makeRouteSignature(queries.effectiveCurrentUID(),
                                                        queries.effectiveCurrentTransportType(), m_host.sampleRate(),
                                                        m_host.channelCount());
}

void SpeechGatePublication::publish(SpeechGateSource source, float confidence,
                                    const std::optional<QString> &topNonSpeech)
{
    const float clamped = std::clamp(confidence, 0.0f, 1.0f);
    // Compared after clamping, so a confidence going from 1.2 to 1.5 counts as unchanged and
    // notifies nobody.
    if (m_source == source && m_confidence == clamped && m_topNonSpeech == topNonSpeech)
        return;
    // A new confidence within the Bluetooth source must not come through here, or the gate would
    // lose its calibration with every buffer.
    if (source != m_source
        && (source == SpeechGateSource::localBluetoothVoiceActivity
            || m_source == SpeechGateSource::localBluetoothVoiceActivity))
        m_peers.evaluator.resetLocalBluetoothGate();
    m_source = source;
    m_confidence = clamped;
    m_topNonSpeech = topNonSpeech;
    m_host.changed();
}

bool SpeechGatePublication::resetLocalBluetoothGateForRouteChange(const QString &trigger)
{
    SpeechGateEvaluator &evaluator = m_peers.evaluator;
    // The gate may hold a start time or a route from earlier even when another source is published
    // now, so all three are checked.
    if (m_source != SpeechGateSource::localBluetoothVoiceActivity && !evaluator.localBluetoothGate().startedAt()
        && !evaluator.localBluetoothGate().routeSignature())
        return false;
    // Both values are read before the resets below, which return the last event to silent and
    // clear the gate.
    const bool wasVoiced = m_peers.gateStates.lastEvent() == Activity::voiced;
    const QString prior = evaluator.localBluetoothGate().routeSignature().value_or(QString());
    evaluator.resetLocalBluetoothGate();
    evaluator.resetDiagnostics();
    publish(SpeechGateSource::off, 0, std::nullopt);
    m_peers.gateStates.resetRuns();
    // Sent after the runs are cleared, so a subscriber that looks back at the state machine
    // already finds it silent.
    if (wasVoiced)
        m_host.publishActivity(Activity::silent, m_peers.clock.now());
    m_peers.log.log(EventKind::gateDrop, u"Bluetooth speech gate reset after audio route change"_s, {},
                    {{u"step"_s, u"local_bluetooth_speech_gate_route_reset"_s},
                     {u"trigger"_s, trigger},
                     {u"was_voiced"_s, wasVoiced},
                     {u"prior_route_signature"_s, prior},
                     {u"current_route_signature"_s, localBluetoothRouteSignature()}});
    qCInfo(lcVoice).noquote()
        << u"[NolvarVAD] gate=local_bluetooth reset=route_change trigger=%1 wasVoiced=%2"_s.arg(trigger).arg(
               wasVoiced ? 1 : 0);
    return true;
}
