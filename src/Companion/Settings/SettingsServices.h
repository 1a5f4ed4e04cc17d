// The services the settings panes reach besides the window's own (CompanionServices.h and
// CompanionSharedServices.h): the hotkey choice, the input devices, the spoken languages, the owner
// voiceprint, the service-health registry, the clipboard history, the event log, the account's
// session, its browser sign-in and stored tokens, the per-application settings with the installed
// applications, the post-paste resolution, the tone list, the wake-word detector and the application
// profiles, the enrolment wizard's services, the live voice runtime (ambient microphone, speech
// activity, always-on road), the autocomplete settings and the screen glow's switch, set by the host
// before its engine loads; each may be unset in a test that does not need it, and the pane then
// shows what it shows without it.
#pragma once

#include "DesignSystem/ServiceSlot.h"

class AmbientGlowSwitch;
class AmbientListenerService;
class AppProfileService;
class AutocompleteSettingsService;
class AudioInputDeviceService;
class ContinuousDictationCoordinator;
class DebugLogService;
class EventLog;
class HotkeyPreferenceService;
class InstalledAppsScanner;
class KeychainStorage;
class NolvarClipboardService;
class PerAppSettingsService;
class PostActionResolver;
class ServiceHealthCoordinator;
class SileroVoiceActivityService;
class SpeakerVerifierService;
class SpokenLanguagesService;
class UnifiedToneCatalog;
class UserSession;
class VoiceEnrollmentServices;
class WakeWordDetectorService;
class WebAuthCoordinator;

namespace SettingsServices
{
[[nodiscard]] inline HotkeyPreferenceService *hotkeys() { return ServiceSlot<HotkeyPreferenceService>::instance(); }
[[nodiscard]] inline AudioInputDeviceService *devices() { return ServiceSlot<AudioInputDeviceService>::instance(); }
[[nodiscard]] inline SpokenLanguagesService *languages() { return ServiceSlot<SpokenLanguagesService>::instance(); }
[[nodiscard]] inline SpeakerVerifierService *verifier() { return ServiceSlot<SpeakerVerifierService>::instance(); }
[[nodiscard]] inline ServiceHealthCoordinator *health() { return ServiceSlot<ServiceHealthCoordinator>::instance(); }
[[nodiscard]] inline NolvarClipboardService *clipboard() { return ServiceSlot<NolvarClipboardService>::instance(); }
[[nodiscard]] inline DebugLogService *debugLog() { return ServiceSlot<DebugLogService>::instance(); }
[[nodiscard]] inline EventLog *eventLog() { return ServiceSlot<EventLog>::instance(); }
[[nodiscard]] inline UserSession *userSession() { return ServiceSlot<UserSession>::instance(); }
[[nodiscard]] inline WebAuthCoordinator *webAuth() { return ServiceSlot<WebAuthCoordinator>::instance(); }
[[nodiscard]] inline KeychainStorage *keychain() { return ServiceSlot<KeychainStorage>::instance(); }
[[nodiscard]] inline PerAppSettingsService *perApp() { return ServiceSlot<PerAppSettingsService>::instance(); }
[[nodiscard]] inline InstalledAppsScanner *installedApps() { return ServiceSlot<InstalledAppsScanner>::instance(); }
[[nodiscard]] inline PostActionResolver *postActions() { return ServiceSlot<PostActionResolver>::instance(); }
[[nodiscard]] inline UnifiedToneCatalog *tones() { return ServiceSlot<UnifiedToneCatalog>::instance(); }
[[nodiscard]] inline WakeWordDetectorService *wakeWordDetector()
{
    return ServiceSlot<WakeWordDetectorService>::instance();
}
[[nodiscard]] inline AppProfileService *appProfiles() { return ServiceSlot<AppProfileService>::instance(); }
[[nodiscard]] inline VoiceEnrollmentServices *enrollment() { return ServiceSlot<VoiceEnrollmentServices>::instance(); }
[[nodiscard]] inline AmbientListenerService *ambientListener() { return ServiceSlot<AmbientListenerService>::instance(); }
[[nodiscard]] inline SileroVoiceActivityService *speechActivity()
{
    return ServiceSlot<SileroVoiceActivityService>::instance();
}
[[nodiscard]] inline ContinuousDictationCoordinator *continuous()
{
    return ServiceSlot<ContinuousDictationCoordinator>::instance();
}
[[nodiscard]] inline AutocompleteSettingsService *autocompleteSettings()
{
    return ServiceSlot<AutocompleteSettingsService>::instance();
}
[[nodiscard]] inline AmbientGlowSwitch *ambientGlow() { return ServiceSlot<AmbientGlowSwitch>::instance(); }
}
