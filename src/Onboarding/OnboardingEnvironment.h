// The services the onboarding reaches, handed to the flow's view model and its steps by the host
// (the application shell sets the container's, tests their doubles).
#pragma once

#include <QObject>

class AmbientListenerService;
class AmbientMicLeaseController;
class AlwaysListenModeResolver;
class AnalyticsSink;
class AppState;
class Clock;
class DictationModeController;
class EventLog;
class HotkeyPreferenceService;
class InstalledAppsScanner;
class ModelContainer;
class OnboardingAccount;
class OnboardingVoiceprintSampleStore;
class PerAppSettingsService;
class PermissionWatcherService;
class PostActionResolver;
class SandboxedDictation;
class SettingsStore;
class SpeakerVerifierService;
class SpokenLanguagesService;
class WakeWordCoordinator;
class WakeWordDetectorService;

class OnboardingEnvironment final : public QObject
{
    Q_OBJECT

public:
    struct Services {
        SettingsStore &settings;
        AnalyticsSink &analytics;
        DictationModeController &modes;
        AppState &appState;
        OnboardingVoiceprintSampleStore &samples;
        OnboardingAccount &account;
        EventLog &eventLog;
        // What the steps show and store: the permissions, the spoken languages, the profile and
        // tone presets, the voiceprint's presence, the hotkey in force, and the ambient microphone
        // the hands-on steps wait on.
        PermissionWatcherService &permissions;
        SpokenLanguagesService &languages;
        ModelContainer &store;
        SpeakerVerifierService &verifier;
        HotkeyPreferenceService &hotkeys;
        AmbientListenerService &ambient;
        AmbientMicLeaseController &leases;
        Clock &clock;
        // What the First App step picks from, writes and tries: the installed applications, their
        // settings and post-paste flags, the wake phrases that work everywhere, try-it dictation.
        InstalledAppsScanner &installedApps;
        PerAppSettingsService &perApp;
        PostActionResolver &postActions;
        WakeWordDetectorService &wakeWords;
        SandboxedDictation &sandboxedDictation;
        // Where the island's mode options hand a pick to the application being set up.
        AlwaysListenModeResolver &modeResolver;
        // What the wake-word lessons switch on while they wait for the wake phrase.
        WakeWordCoordinator &wakeCoordinator;
    };

    explicit OnboardingEnvironment(Services services, QObject *parent = nullptr)
        : QObject(parent)
        , m_services(services)
    {
    }

    [[nodiscard]] const Services &services() const { return m_services; }

private:
    Services m_services;
};
