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
class SignInCompletion;
class WebAuthCoordinator;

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
    SignInCompletion &signInCompletion();
    WebAuthCoordinator &webAuthCoordinator();

    // Which services exist, in the order they were built (diagnostics and tests).
    [[nodiscard]] const SlotRegistry &registry() const { return m_slots; }

private:
    Container() = default;

    SlotRegistry m_slots;
};
