#include "App/Container/ListeningSlots.h"

#include "Apps/Services/EffectivePolishResolver.h"
#include "Health/PermissionWatcherService.h"
#include "Voice/Roads/Continuous/LiveContinuousDictationCoordinator.h"
#include "Voice/Roads/Continuous/LiveFlushDelivery.h"
#include "Voice/Roads/Continuous/LiveUtteranceProcessing.h"
#include "Voice/Roads/Delivery/DictationDelivery.h"

ContinuousDictationCoordinator &ListeningSlots::continuousDictationCoordinator()
{
    return m_slots.slot<LiveContinuousDictationCoordinator>("continuousDictationCoordinator", [this] {
        UtteranceProcessing &processing =
            m_slots.slot<LiveUtteranceProcessing>("continuousUtteranceProcessing", [this] {
                LiveUtteranceProcessing::Peers peers{soundClassifier(),
                                                     speakerVerifierService(),
                                                     sessionTrustService(),
                                                     aiService(),
                                                     audioGainNormalizer(),
                                                     debugAudioRetentionService(),
                                                     systemAudioOutputMonitor(),
                                                     liveVoiceMetricsService(),
                                                     dictationLanguageHints(),
                                                     spokenLanguagesService(),
                                                     appContextService(),
                                                     audioDeviceQueries()};
                return std::make_unique<LiveUtteranceProcessing>(peers, settings(), clock(), eventLog(),
                                                                 faultReporter());
            });
        FlushDelivery &delivery = m_slots.slot<LiveFlushDelivery>("continuousFlushDelivery", [this] {
            EffectivePolishResolver *resolver = &effectivePolishResolver();
            PermissionWatcherService *permissions = &permissionWatcherService();
            LiveFlushDelivery::Peers peers{
                aiService(),
                [resolver](QString host, std::optional<QString> displayName) {
                    return resolver->resolve(std::move(host), std::move(displayName));
                },
                perAppSettingsService(),
                focusedAppService(),
                spokenLanguagesService(),
                dictationTextPreprocessor(),
                voiceProfileLoader(),
                textDeliveryRoad(),
                pasteService(),
                postActionResolver(),
                workspace(),
                dictationRecordWriter(),
                appContextService(),
                dictionaryAutoLearnService(),
                appState(),
                nolvarClipboardService(),
                [permissions] { return permissions->accessibilityGrantedNow(); },
                // Asked at its use: the dictation session is not built for the always-on road.
                [this](const QList<SnippetHit> &hits) { dictationDelivery().recordSnippetUse(hits); },
            };
            return std::make_unique<LiveFlushDelivery>(std::move(peers), eventLog(), faultReporter());
        });
        LiveContinuousDictationCoordinator::Peers peers{
            appState(),
            ambientListenerService(),
            ambientMicLeaseController(),
            focusedAppService(),
            alwaysListenModeResolver(),
            perAppSettingsService(),
            speakerVerifierService(),
            sessionTrustService(),
            dualStreamSecondaryService(),
            systemAudioOutputMonitor(),
            nolvarClipboardService(),
            audioDeviceQueries(),
            processing,
            voiceCommandRouter(),
            delivery,
        };
        return std::make_unique<LiveContinuousDictationCoordinator>(peers, settings(), clock(), eventLog(),
                                                                    faultReporter());
    });
}
