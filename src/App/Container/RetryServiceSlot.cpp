#include "App/Container/Container.h"

#include "Apps/Services/EffectivePolishResolver.h"
#include "Voice/Pipeline/PolishResolution.h"
#include "Voice/Retry/RetryService.h"

namespace
{
// A retried transcription is polished as the host's settings ask, through the resolver's answer.
class RetryPolishResolution final : public PolishResolution
{
public:
    explicit RetryPolishResolution(EffectivePolishResolver &resolver)
        : m_resolver(resolver)
    {
    }
    QCoro::Task<EffectivePolishSettings> resolve(QString bundleID, std::optional<QString> displayName) override
    {
        return m_resolver.resolve(std::move(bundleID), std::move(displayName));
    }

private:
    EffectivePolishResolver &m_resolver;
};
}

RetryService &Container::retryService()
{
    return m_slots.slot<RetryService>("retryService", [this] {
        auto &polish = m_slots.slot<RetryPolishResolution>("retryPolishResolution", [this] {
            return std::make_unique<RetryPolishResolution>(effectivePolishResolver());
        });
        // Force-sending a dropped utterance waits for the hands-free road; until then, none.
        RetryService::Peers peers{aiService(),
                                  pasteService(),
                                  hostActivation(),
                                  postActionResolver(),
                                  polish,
                                  dictationTextPreprocessor(),
                                  voiceProfileLoader(),
                                  dictationDelivery(),
                                  appState(),
                                  [] { return static_cast<CachedUtteranceForceSender *>(nullptr); }};
        return std::make_unique<RetryService>(std::move(peers), clock(), eventLog(), faultReporter());
    });
}
