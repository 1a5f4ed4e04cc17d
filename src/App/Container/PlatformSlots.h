// The container's floor of the platform layers: the event log, the store, the display and sound
// server, analytics and the backend's notifications.
#pragma once

#include "App/Container/BaseSlots.h"

class AccessibleTreeReader;
class AnalyticsService;
class AnalyticsSink;
class AppContextService;
class AppInstanceBus;
class AppsFlyerAnalyticsService;
class AudioHardware;
class AudioUploadPreparing;
class AuthService;
class BackendNotifications;
class CompositorWatch;
class DebugLogService;
class EchoCanceller;
class EventLog;
class FunnelTelemetryService;
class InstallAttributionSdk;
class LanguageModel;
class LocalTranscriptionProvider;
class ModelContainer;
class RawInputObserver;
class ReduceMotionSetting;
class SingleInstanceRule;
class SleepWakeMonitor;
class LinuxPowerProfile;
class ThermalPressure;
class Workspace;
class X11Connection;

class PlatformSlots : public BaseSlots
{
public:
    // What every service logs through, and the journal behind it.
    EventLog &eventLog();
    DebugLogService &debugLogService();
    // Product analytics, funnel hits and install attribution behind the one sink every reporting
    // site holds; the launch configures attribution itself.
    AnalyticsSink &analyticsSink();
    AnalyticsService &analyticsService();
    FunnelTelemetryService &funnelTelemetryService();
    InstallAttributionSdk &installAttributionSdk();
    AppsFlyerAnalyticsService &installAttribution();
    BackendNotifications &backendNotifications();

    ModelContainer &modelContainer();
    AuthService &authService();
    AppContextService &appContextService();
    LocalTranscriptionProvider &localTranscriptionProvider();
    AudioUploadPreparing &audioUploadPreparation();
    // The sound server's devices, and the machine's sleep and wake the input bus follows.
    AudioHardware &audioHardware();
    SleepWakeMonitor &sleepWakeMonitor();
    // The session sound server's echo cancellation, shared by the recorder and the secondary stream.
    EchoCanceller &echoCanceller();

    // The display connection every X11 facility shares (keys, clipboard, windows, hotkeys).
    X11Connection &x11Connection();
    // Whether a compositing manager runs, followed for the whole run.
    CompositorWatch &compositorWatch();
    // How hot the machine runs, from the kernel and power-profiles-daemon.
    ThermalPressure &thermalPressure();
    // Whether the machine saves power, from power-profiles-daemon.
    LinuxPowerProfile &powerProfile();
    Workspace &workspace();
    // The desktop's wish for less motion, which the interface's decorations follow.
    ReduceMotionSetting &reduceMotionSetting();

    // The device's language model and the reader of other applications' accessible trees.
    LanguageModel &languageModel();
    AccessibleTreeReader &accessibleTreeReader();
    // The desktop's raw keys and pointer: one observer for every trigger.
    RawInputObserver &rawInputObserver();
    // The copies of the application on the session bus, and the rule that says which one serves
    // the user.
    AppInstanceBus &appInstanceBus();
    SingleInstanceRule &singleInstanceRule();

protected:
    PlatformSlots() = default;
};
