// Speaker verification whose enrolment the test sets; a change is announced. Its templates are
// the test's, and each speculative verification waits until the test answers it.
#pragma once

#include "Voice/Listening/SpeakerVerifierService.h"

#include <QCoro/QCoroSignal>

#include <memory>

class ScriptedSpeakerVerifier final : public SpeakerVerifierService
{
    Q_OBJECT

public:
    // One speculative verification asked for: the samples it was given and, once answered, what
    // it returns.
    struct SpeculativeCall {
        std::vector<float> samples;
        bool answered = false;
        std::optional<VerifyResult> result;
    };

    std::vector<VoiceTemplate> templates;
    // Whether a speaker model can embed.
    bool modelAvailable = true;
    QList<std::shared_ptr<SpeculativeCall>> speculativeCalls;
    // What each verification of a recorded file answers, oldest first; once empty, nothing.
    QList<std::optional<VerifyResult>> fileResults;
    QStringList verifiedFiles;
    // The capture span each verification of a file was given.
    QList<std::optional<CaptureSpan>> verifiedSpans;

    explicit ScriptedSpeakerVerifier(QObject *parent = nullptr)
        : SpeakerVerifierService(parent)
    {
    }

    [[nodiscard]] bool isEnrolled() const override { return m_enrolled; }
    [[nodiscard]] bool speakerModelAvailable() const override { return modelAvailable; }
    void setEnrolled(bool enrolled)
    {
        if (m_enrolled == enrolled)
            return;
        m_enrolled = enrolled;
        Q_EMIT enrolledChanged();
    }

    [[nodiscard]] std::vector<VoiceTemplate> snapshotTemplatesForDiagnostics() const override { return templates; }

    QCoro::Task<std::optional<VerifyResult>> verify(QString audioFile, std::optional<CaptureSpan> capture) override
    {
        verifiedFiles.append(audioFile);
        verifiedSpans.append(capture);
        co_return fileResults.isEmpty() ? std::nullopt : fileResults.takeFirst();
    }

    QCoro::Task<std::optional<VerifyResult>> verifySpeculativeAsync(std::vector<float> samples) override
    {
        auto call = std::make_shared<SpeculativeCall>();
        call->samples = std::move(samples);
        speculativeCalls.append(call);
        while (!call->answered)
            co_await qCoro(this, &ScriptedSpeakerVerifier::speculativeAnswered);
        co_return call->result;
    }

    // Completes the `index`th speculative verification with `result` (none: it found nothing).
    void answerSpeculative(qsizetype index, std::optional<VerifyResult> result)
    {
        speculativeCalls[index]->result = std::move(result);
        speculativeCalls[index]->answered = true;
        Q_EMIT speculativeAnswered();
    }

Q_SIGNALS:
    void speculativeAnswered();

private:
    bool m_enrolled = false;
};
