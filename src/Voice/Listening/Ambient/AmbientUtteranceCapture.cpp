#include "Voice/Listening/Ambient/AmbientUtteranceCapture.h"

#include "Core/Clock.h"
#include "Voice/Listening/Ambient/AmbientError.h"
#include "Voice/Listening/Ambient/AmbientReadings.h"
#include "Voice/Listening/Ambient/PulseSourceCapture.h"
#include "Voice/Listening/Ambient/RouteChangeHandler.h"
#include "Voice/Listening/Ambient/ScopedHeadsetProbe.h"
#include "Voice/Listening/Ambient/SpeechGateStateMachine.h"
#include "Voice/Listening/Ambient/UtteranceCaptureRing.h"

#include <QCoreApplication>
#include <QPointer>

using namespace Qt::StringLiterals;

AmbientUtteranceCapture::AmbientUtteranceCapture(Host host, Peers peers, QObject *context)
    : m_host(std::move(host))
    , m_peers(std::move(peers))
    , m_context(context)
{
}

QCoro::Task<std::optional<QString>> AmbientUtteranceCapture::ensureReady(double timeoutSeconds)
{
    const auto failed = [](const QString &text) { return AmbientError::engineStartFailed(text).description(); };
    if (!m_peers.canStartAudioEngine())
        co_return failed(QCoreApplication::translate("AmbientListener", "microphone permission is not granted"));
    // The start would be refused and leave the listener idle: waiting could only end in a time-out
    // that hides the reason.
    if (!m_peers.isAuthorized())
        co_return failed(QCoreApplication::translate("AmbientListener", "no signed-in user"));
    const AmbientReadings &readings = m_peers.readings;
    if (readings.isInError())
        m_host.stop();
    if (!readings.isListening())
        m_host.start();
    Clock &clock = m_peers.clock;
    const QDateTime deadline = clock.now().addMSecs(qint64(timeoutSeconds * 1000.0));
    QPointer<QObject> self(m_context);
    // Only observes: no log, no retry of its own, and no stop on a time-out.
    for (;;) {
        if (!self || !(clock.now() < deadline))
            co_return failed(QCoreApplication::translate("AmbientListener", "timed out waiting for shared mic engine"));
        if (readings.isListening() && m_peers.ring.format() && readings.sampleRate() > 0
            && !m_peers.source.isRebinding())
            co_return std::nullopt;
        if (readings.isInError())
            co_return failed(readings.state().message());
        co_await sleepFor(clock, 25, m_context);
    }
}

std::optional<QString> AmbientUtteranceCapture::begin(const QString &filePath, int preRollMs,
                                                      bool preserveActivityState)
{
    UtteranceCaptureRing &ring = m_peers.ring;
    if (!ring.format())
        return AmbientError::engineStartFailed(u"input format not yet captured"_s).description();
    if (ring.isRecording())
        return AmbientError::captureAlreadyActive().description();
    // The gate starts from silence: the next voiced stretch is reported anew.
    if (!preserveActivityState)
        m_peers.gateStates.resetRuns();
    if (std::optional<QString> error = ring.beginRecording(filePath, preRollMs))
        return error;
    m_peers.source.headsetProbe().startIfApplicable();
    return std::nullopt;
}

QCoro::Task<> AmbientUtteranceCapture::end()
{
    // Started at once: no buffer arriving from here on reaches the file.
    QCoro::Task<> finished = m_peers.ring.finishRecording();
    m_peers.source.headsetProbe().releaseAfterCapture();
    m_peers.routes.flushDeferredAfterCapture(u"utterance capture ended"_s);
    co_await std::move(finished);
}
