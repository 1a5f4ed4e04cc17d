/*
 * Assembles the remote dictation flow inside a slot factory, collecting the services it consults
 * into one Peers aggregate and passing that on with settings, clock, event log and fault reporter.
 * A small adapter forwards polish requests to the application's resolver, so the flow depends only
 * on the PolishResolution interface. The adapter has a slot of its own, requested while the flow's
 * factory is still running.
 */
#include "App/Container/ListeningSlots.h"

#include "Apps/Services/EffectivePolishResolver.h"
#include "Apps/Services/PerAppSettingsService.h"
#include "Core/AppIdentity.h"
#include "Networking/AIService.h"
#include "TextDelivery/FocusedAppService.h"
#include "Voice/Roads/Pipeline/DictationRemoteFlow.h"
#include "Voice/Roads/Pipeline/PolishResolution.h"

namespace
{
// The remote flow asks the application's polish resolver through its own small interface.
class ResolverPolishResolution final : public PolishResolution
{
public:
    explicit ResolverPolishResolution(EffectivePolishResolver &resolver)
        : m_resolver(resolver)
    {
    }
    QCoro::Task<EffectivePolishSettings> resolve(QString applicationID, std::optional<QString> displayName) override
    {
        // The resolver's task is handed back as it is, not awaited here, so the caller awaits the
        // resolver directly. An absent display name passes through as an empty optional.
        return m_resolver.resolve(std::move(applicationID), std::move(displayName));
    }

private:
    // Borrowed, not owned: the resolver must outlive this adapter and any call made through it.
    EffectivePolishResolver &m_resolver;
};
}

DictationRemoteFlow &ListeningSlots::dictationRemoteFlow()
{
    return m_slots.slot<DictationRemoteFlow>("dictationRemoteFlow", [this] {
        // The initialiser is positional and evaluated left to right, so entries must keep the
        // order in which Peers declares its members.
        DictationRemoteFlow::Peers peers{aiService(),
                                         focusedAppService(),
                                         workspace(),
                                         perAppSettingsService(),
                                         endWordWatcherService(),
                                         capabilityAvailability(),
                                         debugAudioRetentionService(),
                                         dictationDelivery(),
                                         voiceProfileLoader(),
                                         m_slots.slot<ResolverPolishResolution>("dictationPolishResolution", [this] {
                                             return std::make_unique<ResolverPolishResolution>(effectivePolishResolver());
                                         }),
                                         appContextService(),
                                         snippetMatcher(),
                                         dictationTextPreprocessor(),
                                         dictationLanguageHints(),
                                         spokenLanguagesService(),
                                         voiceCommandRouter(),
                                         wakeWordDetectorService(),
                                         QString::fromLatin1(AppIdentity::bundleIdentifier)};
        return std::make_unique<DictationRemoteFlow>(std::move(peers), settings(), clock(), eventLog(), faultReporter());
    });
}
