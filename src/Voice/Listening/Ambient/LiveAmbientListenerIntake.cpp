// What the intake asks of the listener, and what the listener publishes and resets when a source
// opens, closes or moves.
#include "Voice/Listening/Ambient/LiveAmbientListener.h"

#include "Core/EventLog.h"
#include "Core/MemoryDiagnostics.h"
#include "Core/SerialQueue.h"
#include "Voice/Listening/Ambient/CommonFormatNumber.h"
#include "Voice/Listening/Ambient/SpeechGateLevels.h"
#include "Voice/Input/BuiltInMicCaptureService.h"
#include "Voice/Shared/SoundClassifier.h"

using namespace Qt::StringLiterals;

// The callbacks capture the listener by pointer, so it must outlive whatever holds this host.
AmbientBufferIntake::Host LiveAmbientListener::intakeHost()
{
    AmbientBufferIntake::Host host;
    // Both conditions must hold: an engine that m_ownEngine does not recognise gets false even
    // while the listener is listening.
    host.listensOnEngine = [this](const AudioEngine *engine) { return isListening() && m_ownEngine.isEngine(engine); };
    host.bufferCaptured = [this](const AudioPcmBuffer &buffer) { Q_EMIT audioBufferCaptured(buffer); };
    host.noteFrame = [this](const QDateTime &now) {
        m_lastTapFrameProcessedAt = now;
        // Read before the flag is set on the next line; read afterwards, it would never be true.
        // The first frame of a run returns true and later ones false, until publishSourceDetached
        // clears the flag.
        const bool firstOfRun = !m_readings.tapHasDeliveredFrame();
        m_readings.setTapHasDeliveredFrame(true);
        m_readings.setFirstTapWatchdogExhausted(false);
        // Runs on each frame, not just the first, so any delivery clears the count of restarts
        // made without a first frame.
        m_livenessWatchdog.resetNoFirstTapRestarts();
        return firstOfRun;
    };
    host.publishedLevel = [this] { return m_readings.audioLevel(); };
    host.publishMeter = [this](float level, float dbfs, const QDateTime &now) {
        m_readings.publishLevel(level, dbfs);
        m_micReport.store(true, now);
    };
    return host;
}

// Lets the bus attachment drive the same readings, gate and intake as the engine road. It prepares
// the stream, reports it started, delivers buffers and reports it stopped.
AmbientBusAttachment::Host LiveAmbientListener::busAttachmentHost()
{
    AmbientBusAttachment::Host host;
    host.isListening = [this] { return isListening(); };
    host.stateLabel = [this] { return ambientStateDebugLabel(); };
    host.startOnOwnEngine = [this] { start(0, true); };
    host.session = [this] { return m_ambientBusSessionGeneration; };
    // Returns the number after counting up: from 4 it stores and returns 5. Work that kept 4 can
    // then see, by comparing with `session`, that a newer session has begun.
    host.beginSession = [this] { return ++m_ambientBusSessionGeneration; };
    host.prepareStream = [this] {
        m_intake.resetNoiseFloor();
        m_gateStates.forgetRunStarts();
    };
    // The format may be absent. Then the listening state is still published and Silero still
    // enabled, but no format goes out and no classifier start is scheduled here.
    host.streamStarted = [this](const std::optional<AudioFormat> &format) {
        m_readings.publishState(AmbientListenerState::listening());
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
    // The format that comes with a buffer is dropped; a change of format reaches the listener
    // through `formatChanged`.
    host.deliver = [this](const AudioPcmBuffer &buffer, const AudioFormat &) { m_intake.take(buffer); };
    host.streamStopped = [this] { publishSourceDetached(); };
    return host;
}

// The ring adopts the format before the signal goes out, so a directly connected slot that asks
// for capturedInputFormat gets the new one.
void LiveAmbientListener::publishStreamFormat(const AudioFormat &format)
{
    m_readings.publishFormatFacts(format.sampleRate(), int(format.channelCount()));
    m_captureRing.adoptFormat(format);
    Q_EMIT audioFormatChanged(format);
}

// Only a listening state turns idle, so an error already shown stays visible. The rest is cleared
// in any state, which lets the next run's first frame count as first again.
void LiveAmbientListener::publishSourceDetached()
{
    if (m_readings.state().kind() == AmbientListenerState::Kind::listening)
        m_readings.publishState(AmbientListenerState::idle());
    m_peers.setAmbientListening(false);
    m_listeningStartedAt.reset();
    m_readings.setTapHasDeliveredFrame(false);
    m_readings.setFirstTapWatchdogExhausted(false);
    m_livenessWatchdog.resetNoFirstTapRestarts();
}

void LiveAmbientListener::publishAudioSourceDiscontinuity(const QString &reason)
{
    // Before the ring has a format, the record describes 16 kHz mono instead, so its fields are
    // filled in either case.
    const AudioFormat format = m_captureRing.format().value_or(BuiltInMicCaptureService::format16kMono());
    // The revision is counted up before it is stored, so each record carries a higher number than
    // the one before, even when reason and format are the same.
    const AmbientAudioSourceDiscontinuity record{++m_audioSourceDiscontinuityRevision, reason, format.sampleRate(),
                                                 int(format.channelCount()), commonFormatNumber(format.sampleType())};
    Q_EMIT audioSourceDiscontinuity(record);
}
