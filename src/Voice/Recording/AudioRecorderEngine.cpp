// The recorder's own engine between recordings: a fresh graph per start, a replacement shortly
// after each stop or cancel, and the teardown that ends a capped recording.
#include "Voice/Recording/AudioRecorderService.h"

#include "Platform/Audio/AudioEngine.h"
#include "Voice/AmbientMicLeaseController.h"
#include "Voice/AudioEngineTeardown.h"
#include "Voice/Recording/PendingWork.h"
#include "Voice/Recording/RecorderSink.h"
#include "Voice/SoundClassifier.h"

using namespace Qt::StringLiterals;

void AudioRecorderService::resetAudioGraphForFreshStart()
{
    if (m_soundClassifierActiveForSession) {
        m_collaborators.soundClassifier.stop();
        m_soundClassifierActiveForSession = false;
    }
    // The file's finalisation becomes the pending close: a caller awaiting the file (after the
    // length cap, say) waits for the header patch instead of reading a half-made file.
    if (auto sink = std::exchange(m_sink, nullptr))
        m_pendingFileClose = closeFile(nullptr, std::move(sink));
    m_engine->inputNode().removeTap(0);
    replaceEngine(true);
    cancelMaxDuration();
}

void AudioRecorderService::teardownEngine()
{
    resetAudioGraphForFreshStart();
    if (std::exchange(m_shouldResumeAmbientAfterStop, false)) {
        m_collaborators.ambientLease.resumeUnderlyingAmbientAfterExclusiveRecorder(
            u"legacy hotkey recorder released exclusive input"_s, QString());
    }
}

void AudioRecorderService::replaceEngine(bool hadVPIO)
{
    std::unique_ptr<AudioEngine> old = std::exchange(m_engine, m_collaborators.engines.createEngine());
    retireEngine(std::move(old), hadVPIO);
}

void AudioRecorderService::retireEngine(std::unique_ptr<AudioEngine> engine, bool hadVPIO)
{
    if (!engine)
        return;
    // The file close may still stop this engine and the finalisation reset it: it is handed to
    // the teardown only once both are done with it.
    for (const auto &work : {m_pendingFileClose, m_pendingFinalization}) {
        if (work && !work->isDone()) {
            auto held = std::make_shared<std::unique_ptr<AudioEngine>>(std::move(engine));
            connect(work.get(), &PendingWork::finished, this,
                    [this, held, hadVPIO] { retireEngine(std::move(*held), hadVPIO); });
            return;
        }
    }
    m_collaborators.engineTeardown.deferred(std::move(engine), hadVPIO);
}

void AudioRecorderService::scheduleDeferredEngineRebuild(qint64 delayMs)
{
    if (m_pendingEngineRebuild)
        m_clock.cancel(*m_pendingEngineRebuild);
    m_pendingEngineRebuild = m_clock.schedule(delayMs, this, [this] {
        m_pendingEngineRebuild.reset();
        replaceEngine(false);
    });
}

QCoro::Task<> AudioRecorderService::resolveDeferredEngineRebuildForStart()
{
    if (!m_pendingEngineRebuild)
        co_return;
    m_clock.cancel(*m_pendingEngineRebuild);
    m_pendingEngineRebuild.reset();
    // Never record before the previous file is closed and its engine cleaned up.
    const auto fileClose = m_pendingFileClose;
    co_await PendingWork::waitFor(fileClose);
    const auto finalization = m_pendingFinalization;
    co_await PendingWork::waitFor(finalization);
    replaceEngine(false);
}
