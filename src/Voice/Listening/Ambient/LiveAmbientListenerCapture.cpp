// Utterance capture from the ambient stream: the wait until the listener delivers audio in a known
// format, and the recording from the capture ring with what the gate and the headset probe do
// around it.
#include "Voice/Listening/Ambient/LiveAmbientListener.h"

#include "Core/Clock.h"

#include <QCoreApplication>
#include <QPointer>

using namespace Qt::StringLiterals;

QCoro::Task<std::optional<QString>> LiveAmbientListener::ensureReadyForCapture(double timeoutSeconds)
{
    const auto failed = [](const QString &text) { return AmbientError::engineStartFailed(text).description(); };
    if (!m_peers.canStartAudioEngine())
        co_return failed(QCoreApplication::translate("AmbientListener", "microphone permission is not granted"));
    // The start would be refused and leave the listener idle: waiting could only end in a time-out
    // that hides the reason.
    if (!m_peers.isAuthorized())
        co_return failed(QCoreApplication::translate("AmbientListener", "no signed-in user"));
    if (m_readings.state().kind() == AmbientListenerState::Kind::error)
        stop();
    if (m_readings.state().kind() != AmbientListenerState::Kind::listening)
        start(0, false);
    const QDateTime deadline = m_clock.now().addMSecs(qint64(timeoutSeconds * 1000.0));
    QPointer<LiveAmbientListener> self(this);
    // Only observes: no log, no retry of its own, and no stop on a time-out.
    for (;;) {
        if (!self || !(m_clock.now() < deadline))
            co_return failed(QCoreApplication::translate("AmbientListener", "timed out waiting for shared mic engine"));
        if (m_readings.state().kind() == AmbientListenerState::Kind::listening && m_captureRing.format()
            && m_readings.sampleRate() > 0 && !m_source.isRebinding())
            co_return std::nullopt;
        if (m_readings.state().kind() == AmbientListenerState::Kind::error)
            co_return failed(m_readings.state().message());
        co_await sleepFor(m_clock, 25, this);
    }
}

std::vector<float> LiveAmbientListener::snapshotRecentMonoSamples(int ms) const
{
    return m_captureRing.snapshot(ms);
}

std::optional<QString> LiveAmbientListener::beginUtteranceCapture(const QString &filePath, int preRollMs,
                                                                  bool preserveActivityState)
{
    if (!m_captureRing.format())
        return AmbientError::engineStartFailed(u"input format not yet captured"_s).description();
    if (hasActiveUtteranceCapture())
        return AmbientError::captureAlreadyActive().description();
    // The gate starts from silence: the next voiced stretch is reported anew.
    if (!preserveActivityState)
        m_gateStates.resetRuns();
    if (std::optional<QString> error = m_captureRing.beginRecording(filePath, preRollMs))
        return error;
    m_source.headsetProbe().startIfApplicable();
    return std::nullopt;
}

QCoro::Task<> LiveAmbientListener::endUtteranceCaptureAsync()
{
    // Started at once: no buffer arriving from here on reaches the file.
    QCoro::Task<> finished = m_captureRing.finishRecording();
    m_source.headsetProbe().releaseAfterCapture();
    flushDeferredRouteChangeAfterCapture(u"utterance capture ended"_s);
    co_await std::move(finished);
}
