/*
 * Wires the continuous dictation coordinator from the container's services. The factory first gets
 * the utterance processing from a slot of its own, then gathers the coordinator's peers and passes
 * both objects the container's settings, clock, event log and fault reporter. The speaker
 * verifier, session trust, system audio monitor and audio device queries are peers of both.
 */
#include "App/Container/Container.h"

#include "Voice/Continuous/LiveContinuousDictationCoordinator.h"
#include "Voice/Continuous/LiveUtteranceProcessing.h"

ContinuousDictationCoordinator &Container::continuousDictationCoordinator()
{
    return m_slots.slot<LiveContinuousDictationCoordinator>("continuousDictationCoordinator", [this] {
        // Resolved before the coordinator's peers, which take it as their last entry. The
        // reference is of the base type, so the coordinator is handed the processing only as an
        // UtteranceProcessing.
        UtteranceProcessing &processing =
            m_slots.slot<LiveUtteranceProcessing>("continuousUtteranceProcessing", [this] {
                // The entries are matched by position, and braces evaluate them left to right:
                // soundClassifier() is reached first and audioDeviceQueries() last. A reordering
                // changes both the matching and the order in which the services are asked for.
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
        // Also matched by position: twelve accessors run in this order, and processing fills the
        // thirteenth place.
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
        };
        return std::make_unique<LiveContinuousDictationCoordinator>(peers, settings(), clock(), eventLog(),
                                                                    faultReporter());
    });
}
