// The own engine's tap and every accepted buffer, whatever its source: counted, classified, published, written and measured;
// what the listener publishes and resets when a source opens, closes or moves.
#include "Voice/Listening/Ambient/LiveAmbientListener.h"

#include "Core/EventLog.h"
#include "Core/MemoryDiagnostics.h"
#include "Core/SerialQueue.h"
#include "Voice/Listening/Ambient/AmbientMonoSamples.h"
#include "Voice/Listening/Ambient/AudioTapGate.h"
#include "Voice/Listening/Ambient/CommonFormatNumber.h"
#include "Voice/Listening/Ambient/SpeechGateLevels.h"
#include "Voice/Input/BuiltInMicCaptureService.h"
#include "Voice/Shared/SoundClassifier.h"

using namespace Qt::StringLiterals;

std::optional<std::vector<float>> LiveAmbientListener::intake(const AudioPcmBuffer &buffer)
{
    m_peers.noteBufferReceived();
    const AudioFormat &format = buffer.format();
    const qint64 bytesPerFrame = qint64(format.bytesPerSample()) * (format.isInterleaved() ? format.channelCount() : 1);
    m_peers.memory.bump(u"ambient_tap_callback"_s, quint64(qint64(buffer.frameLength()) * bytesPerFrame));
    if (!m_suspendSoundAnalysis.load())
        m_peers.classifier.pushBuffer(buffer);
    m_audioBufferSequence.fetch_add(1);
    Q_EMIT audioBufferCaptured(buffer);
    auto mono = AmbientMonoSamples::extract(buffer);
    if (!mono)
        return std::nullopt;
    m_captureRing.record(*mono);
    return mono;
}

void LiveAmbientListener::onTapBuffer(const AudioPcmBuffer &buffer, const std::shared_ptr<AudioTapGate> &gate,
                                      const AudioEngine *engine)
{
    // Nothing of an uncommitted or retired attempt's buffers is counted or published.
    if (!gate->isActive())
        return;
    auto mono = intake(buffer);
    if (!mono)
        return;
    // The gate runs on this object's thread; the listening and engine checks are made there.
    QMetaObject::invokeMethod(
        this,
        [this, engine, samples = std::move(*mono)] {
            if (m_state.kind() != AmbientListenerState::Kind::listening || !m_ownEngine.isEngine(engine))
                return;
            process(samples);
        },
        Qt::QueuedConnection);
}

void LiveAmbientListener::processCapturedBuffer(const AudioPcmBuffer &buffer, const AudioFormat &)
{
    if (auto mono = intake(buffer))
        process(*mono);
}

bool LiveAmbientListener::hasActiveUtteranceCapture() const
{
    return m_captureRing.isRecording();
}

AmbientBusAttachment::Host LiveAmbientListener::busAttachmentHost()
{
    AmbientBusAttachment::Host host;
    host.isListening = [this] { return isListening(); };
    host.stateLabel = [this] { return ambientStateDebugLabel(); };
    host.startOnOwnEngine = [this] { start(0, true); };
    host.session = [this] { return m_ambientBusSessionGeneration; };
    host.beginSession = [this] { return ++m_ambientBusSessionGeneration; };
    host.prepareStream = [this] {
        m_adaptiveNoiseFloorDb = SpeechGateLevels::restingDbFS;
        m_adaptiveNoiseSampleCount = 0;
        m_gateStates.forgetRunStarts();
    };
    host.streamStarted = [this](const std::optional<AudioFormat> &format) {
        publishState(AmbientListenerState::listening());
        m_peers.setAmbientListening(true);
        m_listeningStartedAt = m_clock.now();
        if (format) {
            publishStreamFormat(*format);
            // The bus road needs the classifier as much as the engine road does.
            m_classifierSupervisor.scheduleStart(*format, u"ambient_bus_attached"_s, m_ownEngine.generation());
        }
        enableSileroIfNeeded();
    };
    host.formatChanged = [this](const AudioFormat &format) { publishStreamFormat(format); };
    host.deliver = [this](const AudioPcmBuffer &buffer, const AudioFormat &format) {
        processCapturedBuffer(buffer, format);
    };
    host.streamStopped = [this] { publishSourceDetached(); };
    return host;
}

void LiveAmbientListener::publishStreamFormat(const AudioFormat &format)
{
    publishFormatFacts(format.sampleRate(), int(format.channelCount()));
    m_captureRing.adoptFormat(format);
    Q_EMIT audioFormatChanged(format);
}

void LiveAmbientListener::publishSourceDetached()
{
    if (m_state.kind() == AmbientListenerState::Kind::listening)
        publishState(AmbientListenerState::idle());
    m_peers.setAmbientListening(false);
    m_listeningStartedAt.reset();
    setTapHasDeliveredFrame(false);
    setFirstTapWatchdogExhausted(false);
    m_livenessWatchdog.resetNoFirstTapRestarts();
}

void LiveAmbientListener::resetStreamAfterSourceMove(const QString &reason)
{
    m_gateStates.cancelSileroEndDeferredClose();
    m_captureRing.clear();
    if (m_peers.resetSpeculativeVerifier)
        m_peers.resetSpeculativeVerifier(u"hal_rebind_"_s + reason);
    m_gateEvaluator.resetLocalBluetoothGate();
    m_gateEvaluator.resetDiagnostics();
    publishSpeechGate(SpeechGateSource::off, 0, std::nullopt);
    m_adaptiveNoiseFloorDb = SpeechGateLevels::restingDbFS;
    m_adaptiveNoiseSampleCount = 0;
    m_gateStates.resetRuns();
    publishLevel(0, SpeechGateLevels::restingDbFS);
    m_classifierSupervisor.forgetStart();
    m_peers.classifier.stop();
    m_classifierSupervisor.engageOnHardwareLayer(BuiltInMicCaptureService::format16kMono(), u"hal_rebind_"_s + reason);
}

void LiveAmbientListener::publishAudioSourceDiscontinuity(const QString &reason)
{
    const AudioFormat format = m_captureRing.format().value_or(BuiltInMicCaptureService::format16kMono());
    const AmbientAudioSourceDiscontinuity record{++m_audioSourceDiscontinuityRevision, reason, format.sampleRate(),
                                                 int(format.channelCount()), commonFormatNumber(format.sampleType())};
    Q_EMIT audioSourceDiscontinuity(record);
}
