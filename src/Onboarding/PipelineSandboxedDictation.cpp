#include "Onboarding/PipelineSandboxedDictation.h"

#include "Voice/Roads/Pipeline/VoicePipeline.h"

PipelineSandboxedDictation::PipelineSandboxedDictation(std::function<VoicePipeline &()> pipeline)
    : m_pipeline(std::move(pipeline))
{
}

bool PipelineSandboxedDictation::start(const QString &activationSource, bool endsAtPause,
                                       const QString &wakeWordMatchedWord)
{
    VoicePipeline::StartRequest request;
    request.wakeWordMatchedWord = wakeWordMatchedWord;
    request.activationSource = activationSource;
    request.completionPolicy =
        endsAtPause ? VoicePipeline::CompletionPolicy::endOfUtterance : VoicePipeline::CompletionPolicy::manualReleaseOnly;
    request.isSandboxedTryIt = true;
    return m_pipeline().start(request);
}

void PipelineSandboxedDictation::stop()
{
    m_pipeline().stop(VoicePipeline::StopTrigger::manual);
}

void PipelineSandboxedDictation::cancel()
{
    m_pipeline().cancel();
}

bool PipelineSandboxedDictation::isSandboxedSession() const
{
    return m_pipeline().isSandboxedTryIt();
}

QString PipelineSandboxedDictation::sessionActivationSource() const
{
    return m_pipeline().sessionActivationSource();
}
