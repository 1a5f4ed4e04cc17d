/*
 * Builds the dictation session, the pipeline that hotkey capture, ambient listening, delivery and
 * the remote flow are wired into. The account's gate is adapted to the small SignInGate interface
 * in a slot of its own. After construction the pipeline receives its onboarding sample sink and is
 * registered for health supervision before its ownership goes to the slot.
 */
#include "App/Container/ListeningSlots.h"

#include "Auth/AuthGate.h"
#include "Core/AppIdentity.h"
#include "Health/PermissionWatcherService.h"
#include "Health/ServiceHealthCoordinator.h"
#include "Networking/AIService.h"
#include "Onboarding/OnboardingVoiceprintSampleStore.h"
#include "Voice/Input/Devices/AudioDeviceQueries.h"
#include "TextDelivery/FocusedAppService.h"
#include "Voice/Roads/Pipeline/DictationRemoteFlow.h"
#include "Voice/Roads/Pipeline/SignInGate.h"
#include "Voice/Roads/Pipeline/VoicePipeline.h"

namespace
{
// The dictation session asks the account's sign-in gate through its own small interface.
class AuthGateSignIn final : public SignInGate
{
public:
    explicit AuthGateSignIn(AuthGate &gate)
        : m_gate(gate)
    {
    }
    // The activation source is forwarded unchanged and the gate's verdict returned as it is; the
    // adapter caches nothing, so each attempt is judged afresh.
    [[nodiscard]] bool allowOrDeny(const QString &activationSource) override { return m_gate.allowOrDeny(activationSource); }

private:
    // Borrowed: the account's gate must outlive the adapter.
    AuthGate &m_gate;
};
}

SignInGate &ListeningSlots::dictationSignInGate()
{
    return m_slots.slot<AuthGateSignIn>("dictationSignInGate", [this] { return std::make_unique<AuthGateSignIn>(authGate()); });
}

VoicePipeline &ListeningSlots::voicePipeline()
{
    return m_slots.slot<VoicePipeline>("voicePipeline", [this] {
        // Apart from the Bluetooth query, these peers are requested while the pipeline is being
        // built, the remote flow among them. A peer that needs the pipeline back must therefore
        // ask for it later through a callback, as the wake-word coordinator does. The Bluetooth
        // query is a callback so that a changed input device is noticed.
        VoicePipeline::Peers peers{appState(),
                                   hotkeyCaptureService(),
                                   aiService(),
                                   focusedAppService(),
                                   workspace(),
                                   permissionWatcherService(),
                                   perAppSettingsService(),
                                   endWordWatcherService(),
                                   ambientListenerService(),
                                   dictationSignInGate(),
                                   appVersionGate(),
                                   sileroVADService(),
                                   soundClassifierPresence(),
                                   audioGainNormalizer(),
                                   debugAudioRetentionService(),
                                   dictationDelivery(),
                                   dictationRemoteFlow(),
                                   [this] { return audioDeviceQueries().effectiveCurrentInputIsBluetooth(); },
                                   QString::fromLatin1(AppIdentity::bundleIdentifier)};
        auto pipeline = std::make_unique<VoicePipeline>(std::move(peers), settings(), clock(), eventLog(), faultReporter());
        // The sink is passed by address, so the sample store stays owned elsewhere and must remain
        // alive while the pipeline can use it.
        pipeline->setOnboardingSampleSink(&onboardingVoiceprintSampleStore());
        serviceHealthCoordinator().registerService(*pipeline);
        return pipeline;
    });
}
