/*
 * Publishes the companion window's services by type and withdraws them again. The constructor
 * builds its adapter members from the bundle, then points one slot per type either at a service
 * the bundle refers to or at one of those adapters; the destructor sets the same slots back to
 * null. What a slot gets is a bare address, so a bundled service has to outlive this object, while
 * the adapters live inside it. The two lists must stay matched: a slot set above and not cleared
 * below would keep pointing at something that may be gone.
 */
#include "App/Shell/CompanionServiceSlots.h"

#include "AppState/AppState.h"
#include "Companion/Shared/CompanionServices.h"
#include "Companion/Commands/CommandsServices.h"
#include "Companion/Home/HomeServices.h"
#include "Companion/Settings/SettingsServices.h"
#include "Companion/Library/LibraryServices.h"
#include "Core/SettingsStore.h"
#include "Diagnostics/DebugLogService.h"
#include "Health/PermissionWatcherService.h"
#include "Health/ServiceHealthCoordinator.h"
#include "Keychain/KeychainStorage.h"
#include "Models/ModelContainer.h"
#include "Onboarding/OnboardingEnvironment.h"
#include "TextDelivery/NolvarClipboardService.h"
#include "Voice/Shared/DictationModeController.h"
#include "Voice/Roads/Delivery/DictationRecordWriter.h"
#include "Auth/UserSession.h"
#include "Auth/WebAuthCoordinator.h"

// The adapters are initialised from the bundle alone, not from each other, and all of them exist
// before the first slot is set, so a view never finds a half-built one.
CompanionServiceSlots::CompanionServiceSlots(const CompanionWindowServices &services)
    : m_session(services.session)
    , m_updates(services.updater, services.gate)
    , m_signedInUser(services.session)
    , m_snippetVariables(services.snippetVariables)
    , m_enrollment(services.recorder, services.verifier, services.calibration, services.analytics, services.session)
    , m_ambientGlow(services.ambientGlow)
{
    // The bundle's fields are references, so this takes the address of the service itself and not
    // of the field. The bundle may therefore be a temporary that ends once construction is over.
    ServiceSlot<AppState>::set(&services.appState);
    // The slot's type is the interface that the views ask for, and the address is that of the
    // adapter member. The same session is also reachable through the SignedInUser and UserSession
    // slots.
    ServiceSlot<SessionAvailability>::set(&m_session);
    ServiceSlot<SettingsStore>::set(&services.settings);
    ServiceSlot<PermissionWatcherService>::set(&services.permissions);
    ServiceSlot<DictationModeController>::set(&services.modes);
    ServiceSlot<ModelContainer>::set(&services.store);
    ServiceSlot<DictationRecordWriter>::set(&services.records);
    // The updater and the version gate have no slots of their own; the views reach both through
    // this one bridge.
    ServiceSlot<CompanionUpdates>::set(&m_updates);
    ServiceSlot<VoicePipeline>::set(&services.pipeline);
    ServiceSlot<HotkeyPreferenceService>::set(&services.hotkeyPreference);
    ServiceSlot<PasteService>::set(&services.paste);
    ServiceSlot<VoiceCommandStore>::set(&services.voiceCommands);
    ServiceSlot<SignedInUser>::set(&m_signedInUser);
    ServiceSlot<AudioInputDeviceService>::set(&services.devices);
    ServiceSlot<SpokenLanguagesService>::set(&services.languages);
    ServiceSlot<SpeakerVerifierService>::set(&services.verifier);
    ServiceSlot<DictionarySuggestionService>::set(&services.suggestions);
    ServiceSlot<EventLog>::set(&services.log);
    ServiceSlot<OnboardingEnvironment>::set(&services.onboarding);
    ServiceSlot<ServiceHealthCoordinator>::set(&services.health);
    ServiceSlot<NolvarClipboardService>::set(&services.clipboard);
    ServiceSlot<DebugLogService>::set(&services.debugLog);
    ServiceSlot<UserSession>::set(&services.session);
    ServiceSlot<WebAuthCoordinator>::set(&services.webAuth);
    ServiceSlot<KeychainStorage>::set(&services.keychain);
    ServiceSlot<PromptInstallConsent>::set(&services.promptInstallConsent);
    // This bundle field is held by value, so its address would dangle as soon as the caller's
    // bundle went. The slot points at the member copy instead.
    ServiceSlot<SnippetVariableSources>::set(&m_snippetVariables);
    ServiceSlot<PerAppSettingsService>::set(&services.perApp);
    ServiceSlot<InstalledAppsScanner>::set(&services.installedApps);
    ServiceSlot<PostActionResolver>::set(&services.postActions);
    ServiceSlot<UnifiedToneCatalog>::set(&services.tones);
    ServiceSlot<WakeWordDetectorService>::set(&services.wakeWordDetector);
    ServiceSlot<AppProfileService>::set(&services.appProfiles);
    // The recorder, the calibration and the analytics sink are published only inside this adapter.
    // The verifier is in it too, besides having its own slot.
    ServiceSlot<VoiceEnrollmentServices>::set(&m_enrollment);
    ServiceSlot<AmbientListenerService>::set(&services.ambient);
    ServiceSlot<SileroVoiceActivityService>::set(&services.speechActivity);
    ServiceSlot<ContinuousDictationCoordinator>::set(&services.continuous);
    ServiceSlot<AutocompleteSettingsService>::set(&services.autocompleteSettings);
    ServiceSlot<MicModeDetectionService>::set(&services.micMode);
    ServiceSlot<EchoCanceller>::set(&services.echoCanceller);
    ServiceSlot<AmbientGlowSwitch>::set(&m_ambientGlow);
}

// The body runs before the members are destroyed, so the slots that point at adapters are null by
// the time the adapters go. Slots are cleared without asking who set them: were two of these alive
// at once, the end of one would empty the slots of the other.
CompanionServiceSlots::~CompanionServiceSlots()
{
    ServiceSlot<AppState>::set(nullptr);
    ServiceSlot<SessionAvailability>::set(nullptr);
    // CompanionWindow reads this slot when its window is hidden or its scene dropped, to keep the
    // window's placement, so the window has to be taken down before this object for the store to
    // be found.
    ServiceSlot<SettingsStore>::set(nullptr);
    ServiceSlot<PermissionWatcherService>::set(nullptr);
    ServiceSlot<DictationModeController>::set(nullptr);
    ServiceSlot<ModelContainer>::set(nullptr);
    ServiceSlot<DictationRecordWriter>::set(nullptr);
    ServiceSlot<CompanionUpdates>::set(nullptr);
    ServiceSlot<VoicePipeline>::set(nullptr);
    ServiceSlot<HotkeyPreferenceService>::set(nullptr);
    ServiceSlot<PasteService>::set(nullptr);
    ServiceSlot<VoiceCommandStore>::set(nullptr);
    ServiceSlot<SignedInUser>::set(nullptr);
    ServiceSlot<AudioInputDeviceService>::set(nullptr);
    ServiceSlot<SpokenLanguagesService>::set(nullptr);
    ServiceSlot<SpeakerVerifierService>::set(nullptr);
    ServiceSlot<DictionarySuggestionService>::set(nullptr);
    ServiceSlot<EventLog>::set(nullptr);
    ServiceSlot<OnboardingEnvironment>::set(nullptr);
    ServiceSlot<ServiceHealthCoordinator>::set(nullptr);
    ServiceSlot<NolvarClipboardService>::set(nullptr);
    ServiceSlot<DebugLogService>::set(nullptr);
    ServiceSlot<UserSession>::set(nullptr);
    ServiceSlot<WebAuthCoordinator>::set(nullptr);
    ServiceSlot<KeychainStorage>::set(nullptr);
    ServiceSlot<PromptInstallConsent>::set(nullptr);
    ServiceSlot<SnippetVariableSources>::set(nullptr);
    ServiceSlot<PerAppSettingsService>::set(nullptr);
    ServiceSlot<InstalledAppsScanner>::set(nullptr);
    ServiceSlot<PostActionResolver>::set(nullptr);
    ServiceSlot<UnifiedToneCatalog>::set(nullptr);
    ServiceSlot<WakeWordDetectorService>::set(nullptr);
    ServiceSlot<AppProfileService>::set(nullptr);
    ServiceSlot<VoiceEnrollmentServices>::set(nullptr);
    ServiceSlot<AmbientListenerService>::set(nullptr);
    ServiceSlot<SileroVoiceActivityService>::set(nullptr);
    ServiceSlot<ContinuousDictationCoordinator>::set(nullptr);
    ServiceSlot<AutocompleteSettingsService>::set(nullptr);
    ServiceSlot<MicModeDetectionService>::set(nullptr);
    ServiceSlot<EchoCanceller>::set(nullptr);
    ServiceSlot<AmbientGlowSwitch>::set(nullptr);
}
