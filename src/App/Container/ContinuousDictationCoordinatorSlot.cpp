#include "App/Container/Container.h"

#include "Voice/Continuous/DiscardingUtteranceProcessing.h"
#include "Voice/Continuous/LiveContinuousDictationCoordinator.h"

ContinuousDictationCoordinator &Container::continuousDictationCoordinator()
{
    return m_slots.slot<LiveContinuousDictationCoordinator>("continuousDictationCoordinator", [this] {
        UtteranceProcessing &processing = m_slots.slot<DiscardingUtteranceProcessing>(
            "continuousUtteranceProcessing", [] { return std::make_unique<DiscardingUtteranceProcessing>(); });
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
