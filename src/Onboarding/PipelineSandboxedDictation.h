// Try-it dictation through the dictation pipeline itself.
#pragma once

#include "Onboarding/SandboxedDictation.h"

#include <functional>

class VoicePipeline;

class PipelineSandboxedDictation final : public SandboxedDictation
{
public:
    // The pipeline is asked for at the first use, so that holding this builds nothing.
    explicit PipelineSandboxedDictation(std::function<VoicePipeline &()> pipeline);

    bool start(const QString &activationSource, bool endsAtPause, const QString &wakeWordMatchedWord) override;
    void stop() override;
    void cancel() override;
    [[nodiscard]] bool isSandboxedSession() const override;
    [[nodiscard]] QString sessionActivationSource() const override;

private:
    std::function<VoicePipeline &()> m_pipeline;
};
