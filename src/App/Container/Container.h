// The process-wide owner of every long-lived service: each slot builds its service from other
// slots on first read and keeps it until the process exits.
#pragma once

#include "App/Container/SlotRegistry.h"

class AIService;
class AnalyticsSink;
class AppContextService;
class AuthGate;
class AuthService;
class AudioDeviceQueries;
class AudioEngineTeardown;
class AudioHardware;
class AudioInputDeviceService;
class AudioRouteReporter;
class BackendClient;
class BackendNotifications;
class BackendTokenStore;
class Clock;
class DebugLogService;
class DiagnosticsUploadService;
class DictionarySuggestionService;
class EventLog;
class FaultReporter;
class KeychainStorage;
class LocalTranscriptionProvider;
class MemoryDiagnostics;
class LocalizationController;
class ModelContainer;
class NetworkReachabilityService;
class PermissionWatcherService;
class SentryMonitoringService;
class ServiceHealthCoordinator;
class SettingsStore;
class UserSession;
// Text delivery and the application trackers.
class FocusedAppService;
class HostActivation;
class InstalledAppsScanner;
class NolvarClipboardService;
class PasteService;
class PostActionResolver;
class Workspace;
class X11Connection;
class DesktopShell;
class WebAuthCoordinator;
// Per-application settings and polish resolution.
class AppCategorizationService;
class EffectivePolishResolver;
class PerAppSettingsService;
class ToneCatalogService;
class UnifiedToneCatalog;
class VoiceProfileLoader;

class Container final
{
public:
    // The only instance; main thread only.
    static Container &shared();

    // The process's defaults for time and settings: the system clock and the standard store.
    Clock &clock();
    SettingsStore &settings();

    // Each slot is defined in its own <Slot>Slot.cpp beside this file, next to its wiring.
    // What every service logs and reports faults through (the event log and the crash reporter).
    EventLog &eventLog();
    FaultReporter &faultReporter();
    SentryMonitoringService &crashReporter();
    AnalyticsSink &analyticsSink();
    ServiceHealthCoordinator &serviceHealthCoordinator();
    LocalizationController &localizationController();
    BackendNotifications &backendNotifications();
    BackendTokenStore &backendTokenStore();

    KeychainStorage &keychainStorage();
    ModelContainer &modelContainer();
    BackendClient &backendClient();
    AuthService &authService();
    DebugLogService &debugLogService();
    PermissionWatcherService &permissionWatcherService();
    NetworkReachabilityService &networkReachabilityService();
    AppContextService &appContextService();
    DictionarySuggestionService &dictionarySuggestionService();
    MemoryDiagnostics &memoryDiagnostics();
    LocalTranscriptionProvider &localTranscriptionProvider();
    AIService &aiService();
    // Audio input: the sound server's devices, the queries over them, the device model, and the
    // one way an audio engine is disposed of.
    AudioHardware &audioHardware();
    AudioDeviceQueries &audioDeviceQueries();
    AudioRouteReporter &audioRouteReporter();
    AudioInputDeviceService &audioInputDeviceService();
    AudioEngineTeardown &audioEngineTeardown();
    UserSession &userSession();
    AuthGate &authGate();
    DiagnosticsUploadService &diagnosticsUploadService();

    // The display connection every X11 facility shares (keys, clipboard, windows, hotkeys).
    X11Connection &x11Connection();
    Workspace &workspace();
    NolvarClipboardService &nolvarClipboardService();
    PasteService &pasteService();
    PostActionResolver &postActionResolver();
    HostActivation &hostActivation();
    FocusedAppService &focusedAppService();
    InstalledAppsScanner &installedAppsScanner();
    DesktopShell &desktopShell();
    WebAuthCoordinator &webAuthCoordinator();

    // Per-application settings, the backend's application and tone catalogs, and the resolution
    // of the polish each host application gets.
    PerAppSettingsService &perAppSettingsService();
    AppCategorizationService &appCategorizationService();
    ToneCatalogService &toneCatalogService();
    UnifiedToneCatalog &unifiedToneCatalog();
    VoiceProfileLoader &voiceProfileLoader();
    EffectivePolishResolver &effectivePolishResolver();

    // Which services exist, in the order they were built (diagnostics and tests).
    [[nodiscard]] const SlotRegistry &registry() const { return m_slots; }

private:
    Container() = default;

    SlotRegistry m_slots;
};
