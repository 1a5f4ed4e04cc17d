#include "Voice/Listening/Ambient/AmbientMicReport.h"

#include "Core/Clock.h"
#include "Voice/Input/BuiltInMicCaptureService.h"
#include "Voice/Input/Devices/AudioDeviceQueries.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Listening/Ambient/AmbientBufferIntake.h"
#include "Voice/Listening/Ambient/AmbientReadings.h"
#include "Voice/Listening/Ambient/PulseSourceCapture.h"
#include "Voice/Listening/Ambient/SpeechGatePublication.h"

using namespace Qt::StringLiterals;

AmbientMicReport::AmbientMicReport(Peers peers)
    : m_peers(peers)
{
}

LivenessRouteContext AmbientMicReport::livenessRouteContext() const
{
    LivenessRouteContext context;
    context.routeEpoch = m_peers.devices.routeEpoch();
    const QString uid = m_peers.devices.currentEffectiveInputUIDFromSnapshot();
    if (!uid.isEmpty() && uid != u"default"_s)
        context.inputUID = uid;
    context.isBluetoothInput = m_peers.devices.currentInputIsBluetoothFromSnapshot();
    return context;
}

QString AmbientMicReport::shortLabel() const
{
    if (!m_peers.readings.isListening())
        return u"—"_s;
    const PulseSourceCapture &source = m_peers.source;
    const QString uid = source.isActive() ? source.boundDeviceUID().value_or(QString())
                                          : m_peers.devices.queries().effectiveCurrentUID();
    if (uid.isEmpty())
        return u"?"_s;
    for (const auto &device : m_peers.devices.devices()) {
        if (device.id == uid)
            return device.name;
    }
    return u"?"_s;
}

QString AmbientMicReport::label() const
{
    if (!m_peers.readings.isListening())
        return u"idle"_s;
    const auto nameOf = [this](const std::optional<QString> &uid) {
        if (!uid || uid->isEmpty())
            return u"none"_s;
        for (const auto &device : m_peers.devices.devices()) {
            if (device.id == *uid)
                return device.name;
        }
        return *uid;
    };
    if (m_peers.source.isActive()) {
        const AudioDeviceID bound = m_peers.sourceCapture ? m_peers.sourceCapture->boundDeviceID() : 0;
        return nameOf(bound ? m_peers.devices.queries().deviceUID(bound) : std::nullopt) + u"/HAL"_s;
    }
    return nameOf(m_peers.devices.queries().effectiveCurrentUID()) + u"/engine"_s;
}

MicDiagnosticsSnapshot AmbientMicReport::current(bool isLive, const QDateTime &updatedAt) const
{
    const AmbientReadings &readings = m_peers.readings;
    MicDiagnosticsSnapshot snapshot;
    snapshot.audioLevel = readings.audioLevel();
    snapshot.dbFS = readings.currentDbFS();
    snapshot.voicedFloorDb = m_peers.intake.voicedFloorDb();
    snapshot.effectiveVoicedFloorDb = m_peers.intake.effectiveVoicedFloorDb();
    snapshot.adaptiveNoiseFloorDb = m_peers.intake.adaptiveNoiseFloorDb();
    snapshot.sampleRate = readings.sampleRate();
    snapshot.inputChannelCount = readings.inputChannelCount();
    snapshot.isLive = isLive;
    snapshot.updatedAt = updatedAt;
    const SpeechGateSource source = m_peers.gate.source();
    snapshot.speechConfidence = m_peers.gate.confidence();
    snapshot.speechClassifierLive = source == SpeechGateSource::soundClassifier;
    snapshot.speechGateSource = SpeechGateSources::rawValue(source);
    // The classifier's strongest non-speech class joins once the classifier reports one.
    snapshot.topNonSpeechClass = m_peers.gate.topNonSpeech();
    return snapshot;
}

MicDiagnosticsSnapshot AmbientMicReport::snapshot() const
{
    if (m_peers.readings.isListening() && m_peers.readings.sampleRate() > 0)
        return current(true, m_peers.clock.now());
    return m_stored;
}

void AmbientMicReport::store(bool isLive, const QDateTime &updatedAt)
{
    m_stored = current(isLive, updatedAt);
}
