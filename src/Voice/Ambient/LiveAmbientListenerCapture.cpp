// Utterance capture from the ambient stream: the wait until the listener delivers audio in a known
// format, the ring of the latest mono samples at the capture rate, a recording that opens with the
// ring's newest samples and then takes every live buffer, and the snapshot of the ring that
// recorders writing their own file take as pre-roll.
#include "Voice/Ambient/LiveAmbientListener.h"

#include "Core/Clock.h"
#include "Core/SerialQueue.h"
#include "Platform/AudioFiles/WAVStreamWriter.h"

#include <QCoreApplication>
#include <QCoro/QCoroFuture>
#include <QPointer>
#include <QFuture>
#include <QPromise>

using namespace Qt::StringLiterals;

namespace
{
// The whole-number part of rate × ms / 1000.
size_t framesFor(double sampleRate, int ms)
{
    return size_t(sampleRate * (double(ms) / 1000.0));
}
}

QCoro::Task<std::optional<QString>> LiveAmbientListener::ensureReadyForCapture(double timeoutSeconds)
{
    const auto failed = [](const QString &text) { return AmbientError::engineStartFailed(text).description(); };
    if (!m_peers.canStartAudioEngine())
        co_return failed(QCoreApplication::translate("AmbientListener", "microphone permission is not granted"));
    // The start would be refused and leave the listener idle: waiting could only end in a time-out
    // that hides the reason.
    if (!m_peers.isAuthorized())
        co_return failed(QCoreApplication::translate("AmbientListener", "no signed-in user"));
    if (m_state.kind() == AmbientListenerState::Kind::error)
        stop();
    if (m_state.kind() != AmbientListenerState::Kind::listening)
        start(0, false);
    const QDateTime deadline = m_clock.now().addMSecs(qint64(timeoutSeconds * 1000.0));
    QPointer<LiveAmbientListener> self(this);
    // Only observes: no log, no retry of its own, and no stop on a time-out.
    for (;;) {
        if (!self || !(m_clock.now() < deadline))
            co_return failed(QCoreApplication::translate("AmbientListener", "timed out waiting for shared mic engine"));
        if (m_state.kind() == AmbientListenerState::Kind::listening && m_capturedInputFormat && m_sampleRate > 0
            && !m_halRebindInFlight)
            co_return std::nullopt;
        if (m_state.kind() == AmbientListenerState::Kind::error)
            co_return failed(m_state.message());
        co_await sleepFor(m_clock, 25, this);
    }
}

void LiveAmbientListener::appendMonoToRing(std::span<const float> samples)
{
    m_ring.insert(m_ring.end(), samples.begin(), samples.end());
    // One removal once the ring passes one and a half times its size, not one per buffer.
    if (qsizetype(m_ring.size()) > ringTrimAboveSamples)
        m_ring.erase(m_ring.begin(), m_ring.end() - ringKeepSamples);
}

void LiveAmbientListener::adoptCaptureFormat(const AudioFormat &format)
{
    // The ring holds one rate only: samples at the old rate would play back pitch-shifted as
    // the next capture's pre-roll.
    if (m_capturedSampleRate != format.sampleRate())
        m_ring.clear();
    m_capturedInputFormat = format;
    m_capturedSampleRate = format.sampleRate();
}

std::vector<float> LiveAmbientListener::snapshotRecentMonoSamples(int ms) const
{
    if (ms <= 0 || !m_capturedInputFormat)
        return {};
    const size_t count = std::min(framesFor(m_capturedInputFormat->sampleRate(), ms), m_ring.size());
    if (count < 1)
        return {};
    return std::vector<float>(m_ring.end() - qsizetype(count), m_ring.end());
}

std::optional<QString> LiveAmbientListener::beginUtteranceCapture(const QString &filePath, int preRollMs,
                                                                  bool preserveActivityState)
{
    if (!m_capturedInputFormat)
        return AmbientError::engineStartFailed(u"input format not yet captured"_s).description();
    if (hasActiveUtteranceCapture())
        return AmbientError::captureAlreadyActive().description();
    // The gate starts from silence: the next voiced stretch is reported anew.
    if (!preserveActivityState)
        resetActivityRuns();
    QString error;
    std::shared_ptr<WAVStreamWriter> writer = WAVStreamWriter::create(filePath, m_capturedInputFormat->sampleRate(), 1,
                                                                      WAVStreamWriter::SampleFormat::Float32, &error);
    if (!writer)
        return error;
    if (preRollMs > 0) {
        const size_t count = std::min(framesFor(m_capturedInputFormat->sampleRate(), preRollMs), m_ring.size());
        if (count >= 1)
            writer->append(std::span<const float>(m_ring.data() + (m_ring.size() - count), count));
    }
    {
        QMutexLocker locker(&m_writerBox.lock);
        m_writerBox.writer = std::move(writer);
    }
    startScopedHFPProbeIfApplicable();
    return std::nullopt;
}

QCoro::Task<> LiveAmbientListener::endUtteranceCaptureAsync()
{
    std::shared_ptr<WAVStreamWriter> writer;
    {
        QMutexLocker locker(&m_writerBox.lock);
        writer = std::exchange(m_writerBox.writer, nullptr);
    }
    releaseScopedHFPHeadsetAfterCapture();
    flushDeferredRouteChangeAfterCapture(u"utterance capture ended"_s);
    if (!writer)
        co_return;
    // Queued behind every append already submitted, so the file holds all of them.
    auto promise = std::make_shared<QPromise<void>>();
    QFuture<void> finished = promise->future();
    promise->start();
    m_writerQueue->dispatch([writer, promise] {
        writer->finalize();
        promise->finish();
    });
    co_await finished;
}
