// Utterance capture from the ambient stream, as the listener's interface offers it.
#include "Voice/Listening/Ambient/LiveAmbientListener.h"

// Hands the task on without awaiting it, so the caller awaits the utterance part's own task.
QCoro::Task<std::optional<QString>> LiveAmbientListener::ensureReadyForCapture(double timeoutSeconds)
{
    return m_parts.utterance().ensureReady(timeoutSeconds);
}

std::optional<QString> LiveAmbientListener::beginUtteranceCapture(const QString &filePath, int preRollMs,
                                                                  bool preserveActivityState)
{
    return m_parts.utterance().begin(filePath, preRollMs, preserveActivityState);
}

QCoro::Task<> LiveAmbientListener::endUtteranceCaptureAsync()
{
    return m_parts.utterance().end();
}

// Reads the ring directly, not through the utterance part, so no begun utterance is required here.
// The same ring answers hasActiveUtteranceCapture.
std::vector<float> LiveAmbientListener::snapshotRecentMonoSamples(int ms) const
{
    return m_parts.captureRing().snapshot(ms);
}
