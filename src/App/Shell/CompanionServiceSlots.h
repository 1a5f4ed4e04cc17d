// Hands the companion window's views the application's services: every slot they read is set
// while this lives and cleared when it goes.
#pragma once

#include "App/Shell/AmbientGlowControllerSwitch.h"
#include "App/Shell/CompanionUpdatesBridge.h"
#include "App/Shell/LiveVoiceEnrollmentServices.h"
#include "App/Shell/UserSessionAvailability.h"
#include "App/Shell/UserSessionSignedInUser.h"
#include "Voice/Roads/Text/SnippetVariableSources.h"

// References and pointers are all this header needs of these types, so naming them is enough. The
// adapters are members held by value and need their full headers above, which must also bring in
// MicCalibrationService and AmbientGlowController, used below without a declaration here.
class AppProfileService;
class AutocompleteSettingsService;
class AmbientListenerService;
class AnalyticsSink;
class AppState;
class AppUpdateService;
class AppVersionGateService;
class AudioInputDeviceService;
class AudioRecorderService;
class ContinuousDictationCoordinator;
class DebugLogService;
class DictationModeController;
class DictationRecordWriter;
class HotkeyPreferenceService;
class InstalledAppsScanner;
class KeychainStorage;
class NolvarClipboardService;
class ServiceHealthCoordinator;
class DictionarySuggestionService;
class EventLog;
class ModelContainer;
class PasteService;
class PerAppSettingsService;
class PostActionResolver;
class OnboardingEnvironment;
class PermissionWatcherService;
class PromptInstallConsent;
class SettingsStore;
class SileroVoiceActivityService;
class SpeakerVerifierService;
class SpokenLanguagesService;
class UnifiedToneCatalog;
class UserSession;
class VoiceCommandStore;
class VoicePipeline;
class WakeWordDetectorService;
class WebAuthCoordinator;
class MicModeDetectionService;
class EchoCanceller;

// A bundle of references, filled in one go: a reference field cannot be left unbound, so
// forgetting a service fails to compile instead of leaving a null. It owns none of the services
// behind the references, and they must outlive the slots made from it.
struct CompanionWindowServices {
    AppState &appState;
    UserSession &session;
    SettingsStore &settings;
    PermissionWatcherService &permissions;
    DictationModeController &modes;
    ModelContainer &store;
    DictationRecordWriter &records;
    // The updater and the gate are joined in CompanionUpdatesBridge and not published separately.
    AppUpdateService &updater;
    AppVersionGateService &gate;
    VoicePipeline &pipeline;
    HotkeyPreferenceService &hotkeyPreference;
    PasteService &paste;
    VoiceCommandStore &voiceCommands;
    AudioInputDeviceService &devices;
    SpokenLanguagesService &languages;
    SpeakerVerifierService &verifier;
    DictionarySuggestionService &suggestions;
    EventLog &log;
    OnboardingEnvironment &onboarding;
    ServiceHealthCoordinator &health;
    NolvarClipboardService &clipboard;
    DebugLogService &debugLog;
    WebAuthCoordinator &webAuth;
    KeychainStorage &keychain;
    PromptInstallConsent &promptInstallConsent;
    // The one field held by value; CompanionServiceSlots keeps its own copy, because the bundle
    // may be gone while the slots are still read.
    SnippetVariableSources snippetVariables;
    PerAppSettingsService &perApp;
    InstalledAppsScanner &installedApps;
    PostActionResolver &postActions;
    UnifiedToneCatalog &tones;
    WakeWordDetectorService &wakeWordDetector;
    AppProfileService &appProfiles;
    AudioRecorderService &recorder;
    MicCalibrationService &calibration;
    AnalyticsSink &analytics;
    AmbientListenerService &ambient;
    SileroVoiceActivityService &speechActivity;
    ContinuousDictationCoordinator &continuous;
    AutocompleteSettingsService &autocompleteSettings;
    MicModeDetectionService &micMode;
    EchoCanceller &echoCanceller;
    AmbientGlowController &ambientGlow;
};

// Ties the slots to a lifetime: constructing it fills them, destroying it empties them. Views that
// read the slots belong inside that span.
class CompanionServiceSlots
{
public:
    explicit CompanionServiceSlots(const CompanionWindowServices &services);
    ~CompanionServiceSlots();
    // A copy would null the shared slots when it ended, while the first object was still in use.
    // Declaring these also rules out implicit moves, which would leave slots pointing at the old
    // object's adapters.
    CompanionServiceSlots(const CompanionServiceSlots &) = delete;
    CompanionServiceSlots &operator=(const CompanionServiceSlots &) = delete;

private:
    // Slots hold the addresses of these members, so they must stay in place for the object's whole
    // life. Keep the order in step with the constructor's initialiser list, since members are
    // built in the order declared here.
    UserSessionAvailability m_session;
    CompanionUpdatesBridge m_updates;
    UserSessionSignedInUser m_signedInUser;
    SnippetVariableSources m_snippetVariables;
    LiveVoiceEnrollmentServices m_enrollment;
    AmbientGlowControllerSwitch m_ambientGlow;
};
