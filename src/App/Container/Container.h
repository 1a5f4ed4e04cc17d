// The process-wide owner of every long-lived service: each slot builds its service from other
// slots on first read and keeps it until the process exits.
#pragma once

#include "App/Container/SlotRegistry.h"

class AppContextService;
class AuthService;
class BackendClient;
class DebugLogService;
class DictionarySuggestionService;
class EventLog;
class FaultReporter;
class KeychainStorage;
class ModelContainer;
class NetworkReachabilityService;
class PermissionWatcherService;
// Text delivery and the application trackers.
class FocusedAppService;
class HostActivation;
class InstalledAppsScanner;
class NolvarClipboardService;
class PasteService;
class PostActionResolver;
class Workspace;
class X11Connection;

class Container final
{
public:
    // The only instance; main thread only.
    static Container &shared();

    // Each slot is defined in its own <Slot>Slot.cpp beside this file, next to its wiring.
    // What every service logs and reports faults through (the event log and the crash reporter).
    EventLog &eventLog();
    FaultReporter &faultReporter();

    KeychainStorage &keychainStorage();
    ModelContainer &modelContainer();
    BackendClient &backendClient();
    AuthService &authService();
    DebugLogService &debugLogService();
    PermissionWatcherService &permissionWatcherService();
    NetworkReachabilityService &networkReachabilityService();
    AppContextService &appContextService();
    DictionarySuggestionService &dictionarySuggestionService();

    // The display connection every X11 facility shares (keys, clipboard, windows, hotkeys).
    X11Connection &x11Connection();
    Workspace &workspace();
    NolvarClipboardService &nolvarClipboardService();
    PasteService &pasteService();
    PostActionResolver &postActionResolver();
    HostActivation &hostActivation();
    FocusedAppService &focusedAppService();
    InstalledAppsScanner &installedAppsScanner();

    // Which services exist, in the order they were built (diagnostics and tests).
    [[nodiscard]] const SlotRegistry &registry() const { return m_slots; }

private:
    Container() = default;

    SlotRegistry m_slots;
};
