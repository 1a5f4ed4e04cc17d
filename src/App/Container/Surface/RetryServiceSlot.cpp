#include "App/Container/SurfaceSlots.h"

#include "Apps/Services/EffectivePolishResolver.h"
#include "Voice/Roads/Continuous/LiveContinuousDictationCoordinator.h"
#include "Voice/Roads/Pipeline/VoicePipeline.h"
#include "Voice/Roads/Retry/RetryService.h"

RetryService &SurfaceSlots::retryService()
{
    return m_slots.slot<RetryService>("retryService", [this] {
        EffectivePolishResolver *resolver = &effectivePolishResolver();
        RetryService::Peers peers{aiService(),
                                  textDeliveryRoad(),
                                  [resolver](QString host) { return resolver->resolve(std::move(host), std::nullopt); },
                                  dictationTextPreprocessor(),
                                  voiceProfileLoader(),
                                  dictationDelivery(),
                                  voicePipeline(),
                                  [this]() -> CachedUtteranceForceSender * {
                                      return static_cast<LiveContinuousDictationCoordinator *>(
                                          &continuousDictationCoordinator());
                                  }};
        return std::make_unique<RetryService>(std::move(peers), eventLog(), faultReporter());
    });
}
