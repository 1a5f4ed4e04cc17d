// The start request, the full stop, what the own engine's start asks of the listener, and the
// recovery after a failed or wedged start.
#include "Voice/Listening/Ambient/LiveAmbientListener.h"

#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Platform/Audio/AudioEngine.h"
#include "Voice/Shared/AmbientListenerSettings.h"
#include "Voice/Listening/Ambient/AudioTapGate.h"
#include "Voice/Input/Devices/AudioDeviceQueries.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Input/InputBus/AudioInputBusService.h"
#include "Voice/Shared/InputBusSettings.h"
#include "Voice/Shared/SoundClassifier.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

bool LiveAmbientListener::routeUsesBluetooth() const
{
    return m_peers.devices.queries().effectiveCurrentRouteUsesBluetooth();
}

void LiveAmbientListener::start(quint64 startDelayNanoseconds, bool forceLegacy)
{
    const QDateTime now = m_clock.now();
    if (m_recoveryLadder.refusesStartAt(now))
        return;
    if (!m_peers.isAuthorized()) {
        m_log.log(EventKind::gateDrop, u"Ambient listener start blocked — no signed-in user"_s);
        return;
    }
    if (m_readings.state().kind() == AmbientListenerState::Kind::listening)
        return;
    m_readings.setTapHasDeliveredFrame(false);
    m_readings.setFirstTapWatchdogExhausted(false);
    if (!m_peers.canStartAudioEngine()) {
        m_log.log(EventKind::perfStep, u"Ambient listener start deferred — mic permission not granted"_s, {},
                  {{u"step"_s, u"ambient_start_deferred_no_mic_permission"_s}});
        return;
    }
    if (!m_source.isSuppressed() && m_source.routeWantsSource()) {
        m_source.start();
        return;
    }
    // The setting first: the bus is not brought up just to learn that it is off.
    if (!forceLegacy && m_settings.get(InputBusSettings::singleBus) && m_peers.bus().isEnabled()) {
        m_bus.attach();
        return;
    }
    if (m_attempts.inFlight()) {
        if (!forceLegacy) {
            m_attempts.noteSkipped(now);
            return;
        }
        // Every callback of the superseded engine is ignored from here on.
        m_attempts.supersede();
        m_ownEngine.advanceGeneration();
    }
    m_ownEngine.rebuildIfInputChangedWhileStopped();

    std::shared_ptr<StartAttempt> attempt = m_attempts.begin(now);
    m_start.run(attempt, now, startDelayNanoseconds);
    // The body may have ended at once (a refusal before its first wait): its supervisors then find
    // no attempt of theirs in flight.
    m_attempts.supervise(attempt->id, now);
}

void LiveAmbientListener::stop()
{
    m_recoveryLadder.end();
    cancelRouteAndLivenessTimers();
    if (m_source.isActive())
        m_source.stop(u"ambient_stop"_s);
    // What the source capture left waiting would reopen or judge a closed microphone.
    m_source.cancelPending();
    m_reclaim.stop();
    m_source.headsetProbe().stop(u"ambient_stop"_s);
    m_source.allow();
    if (m_bus.isAttached())
        m_bus.detach();
    m_attempts.stop();
    m_source.stopAwaitingLease();
    m_livenessWatchdog.resetNoFirstTapRestarts();
    m_ownEngine.closeTapGate();
    m_ownEngine.advanceGeneration();
    m_ownEngine.forgetActiveInput();
    if (hasActiveUtteranceCapture())
        endUtteranceCaptureAsync();
    m_peers.classifier.stop();
    m_ownEngine.unsubscribeFromConfigChange();
    m_ownEngine.retire();
    m_ownEngine.noteStoppedInput();
    m_readings.publishState(AmbientListenerState::idle());
    m_peers.setAmbientListening(false);
    m_listeningStartedAt.reset();
    m_streamReset.publishRestingReadings();
    m_streamReset.clearGateBookkeeping();
}

OwnEngineStart::Host LiveAmbientListener::ownEngineStartHost()
{
    OwnEngineStart::Host host;
    host.prepareTap = [this] {
        m_peers.classifier.stop();
        m_streamReset.resetStreamGateState();
        m_readings.publishLevel(0, -70);
    };
    host.formatReady = [this](const AudioFormat &format) {
        publishStreamFormat(format);
        m_micReport.store(true, m_clock.now());
    };
    host.tapBuffer = [this](const AudioPcmBuffer &buffer, const std::shared_ptr<AudioTapGate> &gate,
                            const AudioEngine *engine) { m_intake.takeTapBuffer(buffer, gate, engine); };
    host.abandonAudioGraph = [this] { abandonAudioGraphAfterStartTimeout(); };
    host.publishError = [this](const QString &message) { publishErrorState(message); };
    host.listeningBegan = [this] {
        const QDateTime now = m_clock.now();
        m_lastTapFrameProcessedAt = now;
        m_readings.publishState(AmbientListenerState::listening());
        m_listeningStartedAt = now;
        m_peers.setAmbientListening(true);
        enableSileroIfNeeded();
        m_livenessWatchdog.schedule();
    };
    host.sampleRate = [this] { return m_readings.sampleRate(); };
    host.channelCount = [this] { return m_readings.inputChannelCount(); };
    return host;
}

void LiveAmbientListener::abandonAudioGraphAfterStartTimeout()
{
    m_ownEngine.closeTapGate();
    if (hasActiveUtteranceCapture())
        endUtteranceCaptureAsync();
    m_ownEngine.advanceGeneration();
    m_ownEngine.forgetActiveInput();
    m_peers.classifier.stop();
    m_ownEngine.unsubscribeFromConfigChange();
    m_ownEngine.retire();
    m_ownEngine.advanceGeneration();
    m_ownEngine.subscribeToConfigChange();
    m_ownEngine.forgetStoppedInput();
    m_readings.publishLevel(0, -70);
    publishSpeechGate(SpeechGateSource::off, 0, std::nullopt);
    m_readings.publishFormatFacts(0, 0);
    m_captureRing.forgetFormat();
    m_streamReset.clearGateBookkeeping();
    m_micReport.store(false, m_clock.now());
}

void LiveAmbientListener::recoverFromWedgedStart(const QUuid &startID)
{
    const int recovery = m_attempts.recoverFromWedged(startID);
    m_peers.setAmbientListening(false);
    abandonAudioGraphAfterStartTimeout();
    if (recovery <= 2) {
        start(0, false);
        return;
    }
    m_readings.publishState(AmbientListenerState::error(
        QCoreApplication::translate("AmbientListener",
                                    "Ambient listener could not start after %1 hard-abort recoveries.")
            .arg(3)));
    m_log.log(EventKind::error,
              u"Ambient listener hard-abort recovery budget exhausted — staying in .error, no further auto-restart"_s,
              {}, {{u"step"_s, u"ambient_start_hard_abort_exhausted"_s}, {u"attempts"_s, recovery}});
}
