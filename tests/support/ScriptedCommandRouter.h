// A voice-command router the test scripts: what each dispatch answers (or throws), and every text
// and intent it was offered.
#pragma once

#include "Voice/Roads/Pipeline/VoiceCommandRouter.h"

#include <QStringList>

#include <exception>
#include <stdexcept>

class ScriptedCommandRouter final : public VoiceCommandRouter
{
public:
    RouteResult resolvedAnswer;
    RouteResult matchAnswer;
    // Non-empty: the dispatch throws this text.
    QString failure;
    // Set: the dispatch throws this error instead.
    std::exception_ptr thrown;
    QStringList resolvedTexts;
    QStringList matchedTexts;
    QStringList foregroundIDs;

    [[nodiscard]] VoiceDictationCommandIntentInput intentInput(ActivationSource source,
                                                               const QString &postTriggerHint) override
    {
        VoiceDictationCommandIntentInput input;
        input.activationSource = rawValue(source);
        if (!postTriggerHint.isEmpty())
            input.postTriggerHint = postTriggerHint;
        return input;
    }
    QCoro::Task<RouteResult> dispatchResolvedIntent(VoiceCommandIntentResult, QString transcript, QString foreground,
                                                    ActivationSource) override
    {
        resolvedTexts.append(transcript);
        foregroundIDs.append(foreground);
        if (!failure.isEmpty())
            throw std::runtime_error(failure.toStdString());
        co_return resolvedAnswer;
    }
    QCoro::Task<RouteResult> dispatchIfMatch(QString transcript, QString foreground, ActivationSource) override
    {
        matchedTexts.append(transcript);
        foregroundIDs.append(foreground);
        if (thrown)
            std::rethrow_exception(thrown);
        if (!failure.isEmpty())
            throw std::runtime_error(failure.toStdString());
        co_return matchAnswer;
    }
};
