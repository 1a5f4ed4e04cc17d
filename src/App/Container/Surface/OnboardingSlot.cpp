#include "App/Container/SurfaceSlots.h"

#include "AppState/AppState.h"
#include "Auth/UserSession.h"
#include "Auth/WebAuthCoordinator.h"
#include "Onboarding/OnboardingEnvironment.h"
#include "Onboarding/OnboardingVoiceprintSampleStore.h"
#include "Onboarding/PipelineSandboxedDictation.h"
#include "Onboarding/UserSessionAccount.h"
#include "Voice/Shared/DictationModeController.h"

OnboardingEnvironment &SurfaceSlots::onboardingEnvironment()
{
    return m_slots.slot<OnboardingEnvironment>("onboardingEnvironment", [this] {
        auto *account = new UserSessionAccount(userSession(), webAuthCoordinator());
        SandboxedDictation &tryIt = m_slots.slot<PipelineSandboxedDictation>("onboardingSandboxedDictation", [this] {
            return std::make_unique<PipelineSandboxedDictation>([this]() -> VoicePipeline & { return voicePipeline(); });
        });
        auto environment = std::make_unique<OnboardingEnvironment>(OnboardingEnvironment::Services{
            settings(), analyticsSink(), dictationModeController(), appState(), onboardingVoiceprintSampleStore(),
            *account, eventLog(), permissionWatcherService(), spokenLanguagesService(), modelContainer(),
            speakerVerifierService(), hotkeyPreferenceService(), ambientListenerService(), ambientMicLeaseController(),
            clock(), installedAppsScanner(), perAppSettingsService(), postActionResolver(), wakeWordDetectorService(),
            tryIt, alwaysListenModeResolver(), wakeWordCoordinator()});
        account->setParent(environment.get());
        return environment;
    });
}
