// A fresh graph per start on a fresh engine, and the teardown that ends a capped or failed
// recording.
#include "Voice/Input/Recording/AudioRecorderService.h"

#include "Platform/Audio/AudioEngine.h"
#include "Voice/Shared/AmbientMicLeaseController.h"
#include "Voice/Input/Recording/PendingWork.h"
#include "Voice/Input/Recording/RecorderSink.h"
#include "Voice/Shared/SoundClassifier.h"

using namespace Qt::StringLiterals;

void AudioRecorderService::resetAudioGraphForFreshStart()
{
    m_classifierRun.dropRecording();
    // The file's finalisation becomes the pending close: a caller awaiting the file (after the
    // length cap, say) waits for the header patch instead of reading a half-made file.
    if (auto sink = std::exchange(m_sink, nullptr))
        m_finalizer.closeFile(nullptr, std::move(sink));
    m_engines.engine()->inputNode().removeTap(0);
    m_engines.replace(true);
    m_lengthLimit.cancel();
}

void AudioRecorderService::teardownEngine()
{
    m_busLane.release();
    resetAudioGraphForFreshStart();
    if (std::exchange(m_shouldResumeAmbientAfterStop, false)) {
        m_collaborators.ambientLease.resumeUnderlyingAmbientAfterExclusiveRecorder(
            u"legacy hotkey recorder released exclusive input"_s, QString());
    }
}
