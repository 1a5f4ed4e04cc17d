// Voice commands until the router exists: no command is known, every text stays dictation.
#pragma once

#include "Voice/Pipeline/VoiceCommandRouter.h"

class PassThroughCommandRouter final : public VoiceCommandRouter
{
public:
    [[nodiscard]] VoiceDictationCommandIntentInput intentInput(ActivationSource source,
                                                               const QString &postTriggerHint) override
    {
        VoiceDictationCommandIntentInput input;
        input.activationSource = rawValue(source);
        if (!postTriggerHint.trimmed().isEmpty())
            input.postTriggerHint = postTriggerHint;
        return input;
    }
    QCoro::Task<RouteResult> dispatchResolvedIntent(VoiceCommandIntentResult, QString, QString, ActivationSource) override
    {
        co_return RouteResult::notConsumed();
    }
    QCoro::Task<RouteResult> dispatchIfMatch(QString, QString, ActivationSource) override
    {
        co_return RouteResult::notConsumed();
    }
};
