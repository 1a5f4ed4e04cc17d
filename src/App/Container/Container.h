// The process-wide owner of every long-lived service: each slot builds its service from other
// slots on first read and keeps it until the process exits.
#pragma once

#include "App/Container/SlotRegistry.h"

#include <atomic>

class AIService;
class IslandStore;
class IslandPanelController;
class AmbientGlowController;
class GeekHUDController;
class IslandActions;
class AmbientListenerService;
class AmbientMicLeaseController;
class AmbientStream16kFeed;
class CaptureLatencyDemand;
class SoundClassifierService;
class ManagedService;
class LiveAmbientListener;
class LiveAmbientMicLeaseController;
class AnalyticsService;
class AnalyticsSink;
class AppsFlyerAnalyticsService;
class FunnelTelemetryService;
class InstallAttributionSdk;
class AppContextService;
class AuthGate;
class AuthService;
class AudioDeviceQueries;
class AudioEngineTeardown;
class AudioHardware;
class AudioInputDeviceService;
class AudioLivenessWatchdogService;
class AudioInputBusService;
class BusFallbackBudget;
class SleepWakeMonitor;
class AudioRecorderService;
class AudioRouteReporter;
class BluetoothOutputRepair;
class BuiltInMicCaptureService;
class BackendClient;
class BackendNotifications;
class BackendTokenStore;
class Clock;
class DebugLogService;
class DiagnosticsUploadService;
class DictationModeController;
class DualStreamSecondaryService;
class EchoCanceller;
class DictionarySuggestionService;
class EventLog;
class FaultReporter;
class KeychainStorage;
class LocalTranscriptionProvider;
class MemoryDiagnostics;
class LocalizationController;
class ModelContainer;
class NetworkReachabilityService;
class PermissionProbe;
class PermissionWatcherService;
class NetworkRequesting;
class AudioUploadPreparing;
class Pasteboard;
class KeyPoster;
class FocusedElementReader;
class SentryMonitoringService;
class ServiceHealthCoordinator;
class SettingsStore;
class SoundClassifier;
class UserSession;
// Text delivery and the application trackers.
class FocusedAppService;
class HostActivation;
class TextDeliveryRoad;
class InstalledAppsScanner;
class NolvarClipboardService;
class PasteService;
class LastPasteReplacer;
class NolvarClipboardHotkeyService;
class SelectionCapture;
class PostActionResolver;
class Workspace;
class X11Connection;
class CompositorWatch;
class ThermalPressure;
class DesktopShell;
class ReduceMotionSetting;
class WebAuthCoordinator;
// Per-application settings and polish resolution.
class AppCategorizationService;
class EffectivePolishResolver;
class PerAppSettingsService;
class ToneCatalogService;
class UnifiedToneCatalog;
class VoiceProfileLoader;
// Application profiles and their voice-driven capabilities.
class AccessibleTreeReader;
class AppProfileService;
class CapabilityDispatcher;
class ChatListEnumerator;
class ChatSwitchExecutor;
class LanguageModel;
class QueryExtractionService;
// What travels with a transcript besides its text.
class DictationLanguageHints;
class DictionaryAutoLearnService;
class SpokenLanguagesService;
// Text steps around a polish.
class DictationTextPreprocessor;
class DictionaryPolishBuilder;
class RegexReplacementApplier;
class SnippetMatcher;
struct SnippetVariableSources;
// The dictation session and what it asks of others.
class AppState;
class AppVersionGate;
class AudioGainNormalizing;
class CapabilityAvailability;
class DebugAudioRetentionService;
class DictationDelivery;
class DictationRemoteFlow;
class EndWordWatcherService;
class HotkeyCaptureService;
class SignInGate;
class SileroVADService;
class SileroVoiceActivityService;
class SoundClassifierPresence;
class VoicePipeline;
class WakeWordDetectorService;
class VoiceCommandRouter;
class VoiceCommandStore;
class VoiceCommandExecutor;
class ApplicationDirectory;
class ApplicationLauncher;
class SessionControl;
class WindowControl;
class EnvironmentAdaptationService;
class EnvironmentMonitorService;
class SystemAudioOutputMonitorService;
class SpeakerVerifierService;
class ECAPASpeakerEmbedder;
class WeSpeakerEmbedder;
class MicCalibrationService;
class CohortEmbeddingStoreService;
class PersonalChannelStatsService;
class SpeakerLinearAdapter;
class SpeculativeEcapaState;
class ArmedSpeculativeEcapaService;
class SessionTrustService;
class LiveVoiceMetricsService;
class DictationRecordWriter;
// The manual triggers of a dictation.
class HotkeyPreferenceService;
class HotkeyService;
class RawInputObserver;
class DictationCoordinator;
class PointerActivationService;
// Prompt templates and the retry of failed dictation steps.
class PromptTemplateAttributionStore;
class PromptTemplateInstaller;
class RetryService;
// The launch preflight and the watch over the microphone mode.
class DictationPreflightService;
class MicModeDetectionService;
// The two hands-free roads the listening-mode routing drives.
class WakeWordCoordinator;
class ContinuousDictationCoordinator;
class AlwaysListenModeResolver;
class DictationReadinessBinding;
// The software updater and the forced-update gate.
class AppUpdateService;
class AppVersionGateService;
// The copies of the application and the links they are opened with.
class ActivationRecheck;
class AppInstanceBus;
class CallbackRelayReceiver;
class CallbackRelaySender;
class OpenedUrlRouter;
class SingleInstanceRule;
// Autocomplete: its settings, the suggestion request, and the coordinator that runs it.
class AutocompleteCoordinator;
class AutocompleteService;
class AutocompleteSettingsService;
// The onboarding: its voice samples and the services its views reach.
class OnboardingEnvironment;
class OnboardingVoiceprintSampleStore;
// The resource monitors and the figures they read.
class CPUSpikeMonitorService;
class MainThreadStallMonitor;
class MemoryMonitorService;
class MemoryWatchdogService;
class ProcessMetricsProbe;
class VoiceRuntimeContext;
// The bug report and the run-time snapshots of the voice machinery.
class BugReportService;
class RuntimeDiagnosticsService;

class Container final
{
public:
    // The only instance; main thread only.
    static Container &shared();

    // The process's defaults for time and settings: the system clock and the standard store.
    Clock &clock();
    SettingsStore &settings();

    // Each slot is defined in its own <Slot>Slot.cpp, next to its wiring, in the sub-folder of the
    // floor of what it builds.
    // What every service logs and reports faults through (the event log and the crash reporter).
    EventLog &eventLog();
    FaultReporter &faultReporter();
    SentryMonitoringService &crashReporter();
    // Product analytics, funnel hits and install attribution behind the one sink every reporting
    // site holds; the launch configures attribution itself.
    AnalyticsSink &analyticsSink();
    AnalyticsService &analyticsService();
    FunnelTelemetryService &funnelTelemetryService();
    InstallAttributionSdk &installAttributionSdk();
    AppsFlyerAnalyticsService &installAttribution();
    ServiceHealthCoordinator &serviceHealthCoordinator();
    LocalizationController &localizationController();
    BackendNotifications &backendNotifications();
    BackendTokenStore &backendTokenStore();

    KeychainStorage &keychainStorage();
    ModelContainer &modelContainer();
    BackendClient &backendClient();
    AuthService &authService();
    DebugLogService &debugLogService();
    PermissionProbe &permissionProbe();
    PermissionWatcherService &permissionWatcherService();
    NetworkReachabilityService &networkReachabilityService();
    AppContextService &appContextService();
    DictionarySuggestionService &dictionarySuggestionService();
    MemoryDiagnostics &memoryDiagnostics();
    LocalTranscriptionProvider &localTranscriptionProvider();
    AudioUploadPreparing &audioUploadPreparation();
    NetworkRequesting &aiTransport();
    AIService &aiService();
    // Audio input: the sound server's devices, the queries over them, the device model, and the
    // one way an audio engine is disposed of.
    AudioHardware &audioHardware();
    AudioDeviceQueries &audioDeviceQueries();
    AudioRouteReporter &audioRouteReporter();
    AudioInputDeviceService &audioInputDeviceService();
    AudioEngineTeardown &audioEngineTeardown();
    // Whether the always-open microphone really delivers audio, and its recovery.
    AudioLivenessWatchdogService &audioLivenessWatchdog();
    // The shared input bus, its session switch, and the machine's sleep and wake it follows.
    AudioInputBusService &audioInputBusService();
    BusFallbackBudget &busFallbackBudget();
    SleepWakeMonitor &sleepWakeMonitor();
    // The ambient microphone as the audio layer sees it, and the frontmost listening mode.
    AmbientMicLeaseController &ambientMicLeaseController();
    // The same controller with the routing's hold on background capture, once the routing exists.
    LiveAmbientMicLeaseController &liveAmbientMicLeaseController();
    AmbientListenerService &ambientListenerService();
    // The same listener with its start and stop, its health, and its stream at 16 kHz for the
    // services that listen along.
    LiveAmbientListener &liveAmbientListener();
    ManagedService &ambientListenerHealth();
    AmbientStream16kFeed &ambientStream16kFeed();
    CaptureLatencyDemand &ambientCaptureLatencyDemand();
    // The liveness watchdog the listener tells of each buffer, once there is one: the watchdog
    // watches the listener, so neither can demand the other while it is built.
    std::atomic<AudioLivenessWatchdogService *> &ambientLivenessTarget();
    DictationModeController &dictationModeController();
    // The echo-cancelled second capture stream beside the ambient listener.
    DualStreamSecondaryService &dualStreamSecondaryService();
    // The session sound server's echo cancellation, shared by the recorder and the secondary stream.
    EchoCanceller &echoCanceller();
    // Capture of the built-in microphone while a headset plays; repair of a headset stuck in
    // hands-free mode.
    BuiltInMicCaptureService &builtInMicCaptureService();
    BluetoothOutputRepair &bluetoothOutputRepair();
    // The push-to-talk recorder, and the sound classifier it and the ambient listener feed; the
    // same classifier as a managed service.
    AudioRecorderService &audioRecorder();
    SoundClassifier &soundClassifier();
    SoundClassifierService &soundClassifierService();
    UserSession &userSession();
    AuthGate &authGate();
    DiagnosticsUploadService &diagnosticsUploadService();

    // The display connection every X11 facility shares (keys, clipboard, windows, hotkeys).
    X11Connection &x11Connection();
    // Whether a compositing manager runs, followed for the whole run.
    CompositorWatch &compositorWatch();
    // How hot the machine runs, from the kernel and power-profiles-daemon.
    ThermalPressure &thermalPressure();
    Workspace &workspace();
    NolvarClipboardService &nolvarClipboardService();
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
    DesktopShell &desktopShell();
    // The desktop's wish for less motion, which the interface's decorations follow.
    ReduceMotionSetting &reduceMotionSetting();
    WebAuthCoordinator &webAuthCoordinator();

    // Per-application settings, the backend's application and tone catalogs, and the resolution
    // of the polish each host application gets.
    PerAppSettingsService &perAppSettingsService();
    AppCategorizationService &appCategorizationService();
    ToneCatalogService &toneCatalogService();
    UnifiedToneCatalog &unifiedToneCatalog();
    VoiceProfileLoader &voiceProfileLoader();
    EffectivePolishResolver &effectivePolishResolver();

    // Application profiles, the capabilities switched on for them, and voice commands that drive
    // a profiled application (chat switching), with the device's language model behind them.
    AppProfileService &appProfileService();
    LanguageModel &languageModel();
    QueryExtractionService &queryExtractionService();
    AccessibleTreeReader &accessibleTreeReader();
    ChatListEnumerator &chatListEnumerator();
    ChatSwitchExecutor &chatSwitchExecutor();
    CapabilityDispatcher &capabilityDispatcher();
    // The languages of a dictation, the user's spoken languages, and the names learned from polish.
    DictationLanguageHints &dictationLanguageHints();
    SpokenLanguagesService &spokenLanguagesService();
    DictionaryAutoLearnService &dictionaryAutoLearnService();
    // Snippets, the dictionary's replacements and payload, and the steps around every polish.
    SnippetMatcher &snippetMatcher();
    // Where snippet variables read the clipboard, the application in front and the user; each
    // asked at its use, so building them opens neither the display nor the session.
    SnippetVariableSources snippetVariableSources();
    RegexReplacementApplier &regexReplacementApplier();
    DictionaryPolishBuilder &dictionaryPolishBuilder();
    DictationTextPreprocessor &dictationTextPreprocessor();
    // The app-wide state, and one dictation session with the services it asks.
    AppState &appState();
    VoicePipeline &voicePipeline();
    // The session's transcription, clean-up, routing and polish, stage by stage.
    DictationRemoteFlow &dictationRemoteFlow();
    HotkeyCaptureService &hotkeyCaptureService();
    EndWordWatcherService &endWordWatcherService();
    SignInGate &dictationSignInGate();
    AppVersionGate &appVersionGate();
    CapabilityAvailability &capabilityAvailability();
    SileroVADService &sileroVADService();
    // The same detector with its published probability, model readiness and speech events.
    SileroVoiceActivityService &sileroVoiceActivityService();
    SoundClassifierPresence &soundClassifierPresence();
    AudioGainNormalizing &audioGainNormalizer();
    DebugAudioRetentionService &debugAudioRetentionService();
    DictationDelivery &dictationDelivery();
    // The wake-phrase detector: its phrase lists and published counters.
    WakeWordDetectorService &wakeWordDetectorService();
    // Voice commands offered by the dictation session.
    VoiceCommandRouter &voiceCommandRouter();
    // The user's own commands, and what carries out a matched command on the desktop.
    VoiceCommandStore &voiceCommandStore();
    VoiceCommandExecutor &voiceCommandExecutor();
    ApplicationDirectory &applicationDirectory();
    ApplicationLauncher &applicationLauncher();
    WindowControl &windowControl();
    SessionControl &sessionControl();
    // Home or away: the last calibration of the surroundings, the monitor that would suggest a
    // switch, and the system-output monitor echo cancellation consults.
    EnvironmentAdaptationService &environmentAdaptationService();
    EnvironmentMonitorService &environmentMonitorService();
    SystemAudioOutputMonitorService &systemAudioOutputMonitor();
    // The owner's voiceprint, scoped to the signed-in user.
    SpeakerVerifierService &speakerVerifierService();
    ManagedService &speakerVerifierHealth();
    // The two speaker-embedding models, each from a file the user places in the models folder.
    ECAPASpeakerEmbedder &ecapaSpeakerEmbedder();
    WeSpeakerEmbedder &weSpeakerEmbedder();
    // The voiced floor measured from enrolment recordings.
    MicCalibrationService &micCalibrationService();
    // What owner-voice scoring keeps beside the voiceprint: the impostor cohort, the channel
    // means per microphone, the embedding statistics, and the slot a speculative embedding
    // reaches the verifier through.
    CohortEmbeddingStoreService &cohortEmbeddingStoreService();
    PersonalChannelStatsService &personalChannelStatsService();
    SpeakerLinearAdapter &speakerLinearAdapterService();
    SpeculativeEcapaState &speculativeEcapaState();
    // Verification of the ambient audio while the owner speaks, the trust a listening session has
    // earned, and the metrics of the latest owner-voice verification.
    ArmedSpeculativeEcapaService &armedSpeculativeEcapaService();
    SessionTrustService &sessionTrustService();
    LiveVoiceMetricsService &liveVoiceMetricsService();
    // Each delivered dictation's record and the day's usage totals, announced once saved.
    DictationRecordWriter &dictationRecordWriter();
    // The desktop's raw keys and pointer (one observer for every trigger), the global hotkey and
    // the user's hotkey preset.
    RawInputObserver &rawInputObserver();
    HotkeyService &hotkeyService();
    HotkeyPreferenceService &hotkeyPreferenceService();
    // The pointer gesture, and the coordinator that turns both triggers into sessions.
    PointerActivationService &pointerActivationService();
    DictationCoordinator &dictationCoordinator();
    // Which snippets came from a prompt template, and the installer of template links.
    PromptTemplateAttributionStore &promptTemplateAttribution();
    PromptTemplateInstaller &promptTemplateInstaller();
    // Runs a failed dictation step again from its stored event.
    RetryService &retryService();
    // The wake-word road and the always-on road that the listening-mode routing engages.
    WakeWordCoordinator &wakeWordCoordinator();
    ContinuousDictationCoordinator &continuousDictationCoordinator();
    // Keeps the app state's dictation readiness derived from its sources.
    DictationReadinessBinding &dictationReadinessBinding();
    // What each launch prepares for the first dictation, and the watch over the microphone mode
    // and a suppressed input.
    DictationPreflightService &dictationPreflightService();
    MicModeDetectionService &micModeDetectionService();
    // The listening mode each application gets (onboarding context, its override, the global mode).
    AlwaysListenModeResolver &alwaysListenModeResolver();
    // The software updater, and the forced-update gate that answers appVersionGate().
    AppUpdateService &appUpdateService();
    AppVersionGateService &appVersionGateService();
    // The copies of the application on the session bus, the rule that says which one serves the
    // user, the routing of "nolvar" links and what becoming the active application re-checks.
    AppInstanceBus &appInstanceBus();
    SingleInstanceRule &singleInstanceRule();
    OpenedUrlRouter &openedUrlRouter();
    ActivationRecheck &activationRecheck();
    // The two ends of the sign-in callback relay between copies.
    CallbackRelayReceiver &callbackRelayReceiver();
    CallbackRelaySender &callbackRelaySender();
    // The autocomplete settings the settings pane edits, and the suggestion request to the
    // backend (which sends nothing while its stored switch is off).
    AutocompleteSettingsService &autocompleteSettingsService();
    AutocompleteService &autocompleteService();
    // Runs autocomplete; only the application delegate reaches it.
    AutocompleteCoordinator &autocompleteCoordinator();
    // The voice samples and try-it results of onboarding's sandboxed dictations, and what the
    // onboarding's views reach (the account, the listening modes, analytics).
    OnboardingVoiceprintSampleStore &onboardingVoiceprintSampleStore();
    OnboardingEnvironment &onboardingEnvironment();
    // The island's state machine: what the island shows and offers for every input.
    IslandStore &islandStore();
    // The island on screen: its window, its place at the bottom centre and its hover.
    IslandPanelController &islandPanelController();
    // What the island's taps do; built with the panel's controller, which shows the taps.
    IslandActions &islandActions();
    // The kernel's figures of this process and the machine, the voice machinery's state written
    // beside them, and the monitors of processor load, memory and the GUI thread's stalls.
    ProcessMetricsProbe &processMetricsProbe();
    VoiceRuntimeContext &voiceRuntimeContext();
    CPUSpikeMonitorService &cpuSpikeMonitorService();
    MemoryMonitorService &memoryMonitorService();
    MemoryWatchdogService &memoryWatchdogService();
    MainThreadStallMonitor &mainThreadStallMonitor();
    // The bug report of the last fifteen minutes (the heads-up display's report button sends it),
    // and the snapshots of the listening machinery written while a user is signed in.
    BugReportService &bugReportService();
    RuntimeDiagnosticsService &runtimeDiagnosticsService();
    // The glow strip along the top of the screen.
    AmbientGlowController &ambientGlowController();
    // The diagnostic heads-up display.
    GeekHUDController &geekHUDController();

    // Which services exist, in the order they were built (diagnostics and tests).
    [[nodiscard]] const SlotRegistry &registry() const { return m_slots; }

private:
    Container() = default;

    SlotRegistry m_slots;
};
