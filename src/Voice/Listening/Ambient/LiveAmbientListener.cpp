/*
 * Joins the listener's public interface to the parts that do the work: calls go down to one part
 * each, and what the parts publish comes back through callbacks that emit the listener's signals.
 * The constructor hands over those callbacks together with the start and stop entry points, so a
 * part can restart the listener without knowing its type. Route requests go to the route handler,
 * rebuilds to the recovery ladder and gate questions to the gate's publication. Apart from the
 * check of the capture source against the route, the methods here decide nothing themselves.
 */
#include "Voice/Listening/Ambient/LiveAmbientListener.h"

#include "Platform/Audio/AudioEngine.h"

using namespace Qt::StringLiterals;

// The callbacks are matched by position, and several share a signature: level and dBFS both take a
// float, captured and arrived both take a buffer, so a swapped pair would still compile and emit
// the wrong signal. The parts receive the member m_peers, not the moved-from parameter, which
// works because m_peers is declared before m_parts. Since m_parts is declared last, it is also
// destroyed first, while the peers it uses still exist. The activity signal needs `this->` because
// the lambda's parameter hides its name.
LiveAmbientListener::LiveAmbientListener(Neighbours neighbours, std::unique_ptr<AudioEngineFactory> engines,
                                         EngineCallPool &calls, SettingsStore &settings, Clock &clock, EventLog &log,
                                         QObject *parent)
    : AmbientListenerService(parent)
    , m_peers(std::move(neighbours))
    , m_settings(settings)
    , m_clock(clock)
    , m_log(log)
    , m_parts({[this](quint64 delay, bool forceLegacy) { start(delay, forceLegacy); },
               [this] { stop(); },
               {[this](const AmbientListenerState &state) { Q_EMIT stateChanged(state); },
                [this](float level) { Q_EMIT audioLevelChanged(level); },
                [this](float dbfs) { Q_EMIT currentDbFSChanged(dbfs); },
                [this](double rate) { Q_EMIT sampleRateChanged(rate); },
                [this](int channels) { Q_EMIT inputChannelCountChanged(channels); },
                [this](bool delivered) { Q_EMIT tapHasDeliveredFrameForCurrentRunChanged(delivered); },
                [this](bool exhausted) { Q_EMIT firstTapWatchdogExhaustedChanged(exhausted); },
                [this](Activity activity) { Q_EMIT this->activity(activity); }},
               [this] { Q_EMIT speechGateChanged(); },
               [this](const AudioFormat &format) { Q_EMIT audioFormatChanged(format); },
               [this](const AudioPcmBuffer &buffer) { Q_EMIT audioBufferCaptured(buffer); },
               [this](const AudioPcmBuffer &buffer) { Q_EMIT audioBufferArrived(buffer); },
               [this](const AmbientAudioSourceDiscontinuity &record) { Q_EMIT audioSourceDiscontinuity(record); }},
              m_peers, std::move(engines), calls, settings, clock, log, this)
{
}

// The parts shut themselves down in the order their threads and timers need.
LiveAmbientListener::~LiveAmbientListener() = default;

void LiveAmbientListener::performMicRebuildWithFallback(const QString &trigger, MicRebuildFallbackMode mode)
{
    m_parts.recoveryLadder().performRebuild(trigger, mode);
}

void LiveAmbientListener::restartMicWithFallback()
{
    m_parts.recoveryLadder().restartWithFallback();
}

void LiveAmbientListener::enableSileroIfNeeded()
{
    m_parts.enableSileroIfNeeded();
}

LiveAmbientListener::StartDebugSnapshot LiveAmbientListener::startDebugSnapshot() const
{
    return m_parts.attempts().snapshot();
}

int LiveAmbientListener::silenceHysteresisOverrideMs() const
{
    return m_parts.gateStates().silenceHysteresisOverrideMs();
}

void LiveAmbientListener::publishSpeechGate(SpeechGateSource source, float confidence,
                                            const std::optional<QString> &topNonSpeech)
{
    m_parts.gatePublication().publish(source, confidence, topNonSpeech);
}

QString LiveAmbientListener::localBluetoothSpeechRouteSignature() const
{
    return m_parts.gatePublication().localBluetoothRouteSignature();
}

bool LiveAmbientListener::resetLocalBluetoothSpeechGateForRouteChange(const QString &trigger)
{
    return m_parts.gatePublication().resetLocalBluetoothGateForRouteChange(trigger);
}

// Takes the same path as scheduleRouteChange, so requests through the interface are merged with
// the others.
void LiveAmbientListener::requestRouteRefresh(const QString &trigger, bool forceRestart)
{
    scheduleRouteChange(trigger, forceRestart);
}

void LiveAmbientListener::scheduleRouteChange(const QString &trigger, bool forceRestart)
{
    m_parts.routes().schedule(trigger, forceRestart);
}

void LiveAmbientListener::flushDeferredRouteChangeAfterCapture(const QString &reason)
{
    m_parts.routes().flushDeferredAfterCapture(reason);
}

std::optional<LiveAmbientListener::RouteChangeRequest> LiveAmbientListener::deferredRouteChangeAfterCapture() const
{
    return m_parts.routes().deferredAfterCapture();
}

// Calls the handler directly, without the scheduling step in scheduleRouteChange that can merge a
// change behind the one being handled.
void LiveAmbientListener::handleInputRouteChange(const QString &trigger, bool forceRestart)
{
    m_parts.routes().handle(trigger, forceRestart);
}

// Goes straight to the source capture and past the route handler, so this call by itself schedules
// no route change.
void LiveAmbientListener::requestSourceCaptureRebind(const QString &reason)
{
    m_parts.source().handleRouteChange(reason, false);
}

// Compares what runs with what the route wants. If the source is wanted and not suppressed, it
// must be active; if it is wanted but suppressed, inactive is the match and an active source is
// the mismatch.
bool LiveAmbientListener::activeCaptureSourceMatchesPolicy() const
{
    const PulseSourceCapture &source = m_parts.source();
    // While idle or in error there is no capture to compare, so the answer is a match and a caller
    // sees no reason to rebind.
    if (m_parts.readings().state().kind() != AmbientListenerState::Kind::listening)
        return true;
    // A barred source capture leaves the own engine as the source the route allows.
    return source.isActive() == (source.routeWantsSource() && !source.isSuppressed());
}
