// Every accepted buffer, whatever its source: counted, classified, published, written and measured;
// the bus path's attach, handlers and detach; what the listener publishes and resets when a source
// closes or moves.
#include "Voice/Ambient/LiveAmbientListener.h"

#include "Core/EventLog.h"
#include "Core/MemoryDiagnostics.h"
#include "Core/SerialQueue.h"
#include "Voice/Ambient/AmbientMonoSamples.h"
#include "Voice/Ambient/CommonFormatNumber.h"
#include "Voice/Ambient/SpeechGateLevels.h"
#include "Voice/BuiltInMicCaptureService.h"
#include "Voice/InputBus/AudioInputBusService.h"
#include "Voice/InputBus/BusRouteContext.h"
#include "Voice/InputBus/TapInvalidated.h"
#include "Voice/InputBus/TapRestored.h"
#include "Voice/InputBus/TapSubscription.h"
#include "Voice/SoundClassifier.h"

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

void LiveAmbientListener::processCapturedBuffer(const AudioPcmBuffer &buffer, const AudioFormat &)
{
    if (auto mono = intake(buffer))
        process(*mono);
}

bool LiveAmbientListener::hasActiveUtteranceCapture() const
{
    return m_captureRing.isRecording();
}

void LiveAmbientListener::onBusBuffer(const AudioPcmBuffer &buffer, const BusRouteContext &context, quint64 generation)
{
    if (generation != m_ambientBusSessionGeneration || m_state.kind() != AmbientListenerState::Kind::listening
        || !m_busSubscription)
        return;
    processCapturedBuffer(buffer, context.format);
}

void LiveAmbientListener::onBusTapInvalidated(const TapInvalidated &event, quint64 generation)
{
    if (event.tap != TapID::ambientRaw || generation != m_ambientBusSessionGeneration)
        return;
    // Only a shut-down bus is final; after the others it rebuilds and restores the lane.
    if (event.reason.kind != BusInvalidationReason::Kind::shutdown)
        return;
    m_log.log(EventKind::gateDrop, u"Ambient listener: bus tap terminal invalidation — failing over to legacy"_s, {},
              {{u"step"_s, u"ambient_bus_tap_terminal_invalidation_failover"_s}, {u"reason"_s, u"shutdown"_s}});
    m_peers.bus().recordBusFallback(u"ambient_tap_terminal_shutdown"_s);
    stopViaBus();
    start(0, true);
}

void LiveAmbientListener::startViaBus()
{
    if (m_busSubscription) {
        m_log.log(EventKind::perfStep, u"startViaBus: orphan bus subscription detected — healing"_s, {},
                  {{u"step"_s, u"ambient_bus_orphan_subscription_healed"_s}, {u"state"_s, ambientStateDebugLabel()}});
        stopViaBus();
    }
    m_adaptiveNoiseFloorDb = SpeechGateLevels::restingDbFS;
    m_adaptiveNoiseSampleCount = 0;
    m_gateStates.forgetRunStarts();
    const quint64 generation = ++m_ambientBusSessionGeneration;
    AudioInputBusService &bus = m_peers.bus();
    auto subscribed = bus.subscribe(TapID::ambientRaw,
                                    [this, generation](const AudioPcmBuffer &buffer, qint64, const BusRouteContext &context) {
                                        onBusBuffer(buffer, context, generation);
                                    });
    const QDateTime now = m_clock.now();
    if (!subscribed) {
        if (!m_lastBusFallbackLogAt.isValid() || m_lastBusFallbackLogAt.msecsTo(now) >= 5000) {
            m_lastBusFallbackLogAt = now;
            m_log.log(EventKind::gateDrop,
                      u"Ambient bus subscription failed — falling back to legacy own-engine path: "_s
                          + subscribed.errorDescription(),
                      {}, {{u"step"_s, u"ambient_bus_subscribe_failed_fallback"_s}, {u"error"_s, subscribed.errorDescription()}});
        }
        // A bus paused for sleep (or mid-rebuild, which refuses the same way) has not failed.
        const auto *refusal = std::get_if<BusError>(&subscribed.failure());
        if (!refusal || refusal->kind() != BusError::Kind::busPausedForSleep)
            bus.recordBusFallback(u"ambient_subscribe_failed: "_s + subscribed.errorDescription());
        start(0, true);
        return;
    }
    m_busSubscription = std::move(subscribed).value();
    m_busTapRestored = connect(&bus, &AudioInputBusService::tapRestored, this,
                               [this, generation](const TapRestored &event) { onBusTapRestored(event, generation); });
    m_busTapInvalidated = connect(&bus, &AudioInputBusService::tapInvalidated, this,
                                  [this, generation](const TapInvalidated &event) { onBusTapInvalidated(event, generation); });
    publishState(AmbientListenerState::listening());
    m_peers.setAmbientListening(true);
    m_listeningStartedAt = now;
    const std::optional<AudioFormat> format = bus.currentBusFormat();
    if (format) {
        publishFormatFacts(format->sampleRate(), int(format->channelCount()));
        m_captureRing.adoptFormat(*format);
        Q_EMIT audioFormatChanged(*format);
        // The bus road needs the classifier as much as the engine road does.
        m_classifierSupervisor.scheduleStart(*format, u"ambient_bus_attached"_s, m_engineGeneration);
    }
    enableSileroIfNeeded();
    m_log.log(EventKind::perfStep, u"Ambient listener attached to AudioInputBusService"_s, {},
              {{u"step"_s, u"ambient_bus_attached"_s},
               {u"sample_rate"_s, format ? format->sampleRate() : 0.0},
               {u"channels"_s, format ? int(format->channelCount()) : 0}});
}

void LiveAmbientListener::onBusTapRestored(const TapRestored &event, quint64 generation)
{
    if (event.tap != TapID::ambientRaw || generation != m_ambientBusSessionGeneration)
        return;
    publishFormatFacts(event.newFormat.sampleRate(), int(event.newFormat.channelCount()));
    m_captureRing.adoptFormat(event.newFormat);
    Q_EMIT audioFormatChanged(event.newFormat);
}

void LiveAmbientListener::stopViaBus()
{
    ++m_ambientBusSessionGeneration;
    if (m_busSubscription)
        std::exchange(m_busSubscription, nullptr)->cancel();
    disconnect(std::exchange(m_busTapRestored, {}));
    disconnect(std::exchange(m_busTapInvalidated, {}));
    publishSourceDetached();
    m_log.log(EventKind::perfStep, u"Ambient listener detached from AudioInputBusService"_s, {},
              {{u"step"_s, u"ambient_bus_detached"_s}});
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
