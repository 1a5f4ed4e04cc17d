// The container's floor of the features beside dictation: text delivery, application profiles, voice
// commands, autocomplete, the triggers and the updater.
#pragma once

#include "App/Container/SessionSlots.h"

class AIService;
class AppProfileService;
class AppState;
class AppUpdateService;
class AppVersionGate;
class AppVersionGateService;
class ApplicationDirectory;
class ShortcutDirectory;
class ApplicationLauncher;
class AutocompleteCoordinator;
class AutocompleteService;
class AutocompleteSettingsService;
class CapabilityDispatcher;
class ChatListEnumerator;
class ChatSwitchExecutor;
class DiagnosticsUploadService;
class DictionarySuggestionService;
class EffectivePolishResolver;
class FocusedAppService;
class FocusedElementReader;
class HostActivation;
class HotkeyPreferenceService;
class HotkeyService;
class InstalledAppsScanner;
class KeyPoster;
class LastPasteReplacer;
class LocalizationController;
class NetworkRequesting;
class NolvarClipboardHotkeyService;
class OnboardingVoiceprintSampleStore;
class PasteService;
class Pasteboard;
class PointerActivationService;
class PostActionResolver;
class QueryExtractionService;
class SelectionCapture;
class SessionControl;
class TextDeliveryRoad;
class UnifiedToneCatalog;
class VoiceCommandExecutor;
class VoiceCommandStore;
class VoiceProfileLoader;
class WindowControl;

class FeatureSlots : public SessionSlots
{
public:
    LocalizationController &localizationController();
    DictionarySuggestionService &dictionarySuggestionService();
    DiagnosticsUploadService &diagnosticsUploadService();
    // The backend's transcription and polish requests.
    NetworkRequesting &aiTransport();
    AIService &aiService();

    // Text delivery and the application trackers.
    Pasteboard &pasteboard();
    KeyPoster &keyPoster();
    FocusedElementReader &focusedElementReader();
    PasteService &pasteService();
    PostActionResolver &postActionResolver();
    HostActivation &hostActivation();
    TextDeliveryRoad &textDeliveryRoad();
    LastPasteReplacer &lastPasteReplacer();
    SelectionCapture &selectionCapture();
    NolvarClipboardHotkeyService &nolvarClipboardHotkeyService();
    FocusedAppService &focusedAppService();
    InstalledAppsScanner &installedAppsScanner();

    // The one tone catalog, the voice profiles, and the resolution of the polish each host
    // application gets.
    UnifiedToneCatalog &unifiedToneCatalog();
    VoiceProfileLoader &voiceProfileLoader();
    EffectivePolishResolver &effectivePolishResolver();

    // Application profiles, the capabilities switched on for them, and voice commands that drive
    // a profiled application (chat switching), with the device's language model behind them.
    AppProfileService &appProfileService();
    QueryExtractionService &queryExtractionService();
    ChatListEnumerator &chatListEnumerator();
    ChatSwitchExecutor &chatSwitchExecutor();
    CapabilityDispatcher &capabilityDispatcher();
    // The app-wide state.
    AppState &appState();
    // The user's own commands, and what carries out a matched command on the desktop.
    VoiceCommandStore &voiceCommandStore();
    VoiceCommandExecutor &voiceCommandExecutor();
    ApplicationDirectory &applicationDirectory();
    ShortcutDirectory &shortcutDirectory();
    ApplicationLauncher &applicationLauncher();
    WindowControl &windowControl();
    SessionControl &sessionControl();
    // The global hotkey and the user's hotkey preset.
    HotkeyService &hotkeyService();
    HotkeyPreferenceService &hotkeyPreferenceService();
    // The pointer gesture.
    PointerActivationService &pointerActivationService();
    // The software updater, and the forced-update gate that answers appVersionGate().
    AppUpdateService &appUpdateService();
    AppVersionGateService &appVersionGateService();
    AppVersionGate &appVersionGate();
    // The autocomplete settings the settings pane edits, and the suggestion request to the
    // backend (which sends nothing while its stored switch is off).
    AutocompleteSettingsService &autocompleteSettingsService();
    AutocompleteService &autocompleteService();
    // Runs autocomplete; only the application delegate reaches it.
    AutocompleteCoordinator &autocompleteCoordinator();
    // The voice samples and try-it results of onboarding's sandboxed dictations.
    OnboardingVoiceprintSampleStore &onboardingVoiceprintSampleStore();

protected:
    FeatureSlots() = default;
};
