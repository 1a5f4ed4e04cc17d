// Everything the onboarding reaches, real where it runs here (settings in a file of the test's
// own, the app state, the sample store in a private runtime folder, the permission watcher over a
// scripted probe, the spoken languages over the test's desktop languages, the profile store on
// disk, the hotkey choice, the installed applications of a folder of the test's, the per-app
// settings and post-paste flags, the built-in wake phrases) and played by the test where the
// listening modes, the account, analytics, the voiceprint, the ambient microphone and try-it
// dictation stand behind it.
#pragma once

#include "Apps/Services/PerAppSettingsService.h"
#include "AppState/AppState.h"
#include "AppState/DictationPhase.h"
#include "Core/OnboardingSettings.h"
#include "Core/SettingsStore.h"
#include "Health/GlobalListenMode.h"
#include "Health/PermissionWatcherService.h"
#include "Health/ServiceHealthCoordinator.h"
#include "Models/ModelContainer.h"
#include "Onboarding/OnboardingEnvironment.h"
#include "Onboarding/OnboardingVoiceprintSampleStore.h"
#include "TextDelivery/InstalledAppsScanner.h"
#include "TextDelivery/PostActionResolver.h"
#include "Triggers/Hotkey/HotkeyPreferenceService.h"
#include "Voice/Shared/SpokenLanguagesService.h"
#include "Voice/Roads/Routing/AlwaysListenModeResolver.h"
#include "Voice/Listening/WakeWord/WakeWordPhraseLists.h"
#include "support/ManualClock.h"
#include "support/PrivateRuntimeFolder.h"
#include "support/RecordingAnalyticsSink.h"
#include "support/RecordingEventLog.h"
#include "support/ScriptedAmbientListener.h"
#include "support/ScriptedListeningModes.h"
#include "support/ScriptedOnboardingAccount.h"
#include "support/ScriptedPermissionProbe.h"
#include "support/ScriptedSandboxedDictation.h"
#include "support/ScriptedSpeakerVerifier.h"
#include "support/ScriptedWakeWordCoordinator.h"
#include "support/ScriptedVoiceprintEnrolment.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

struct OnboardingWorld {
    OnboardingWorld()
        : settings(dir.filePath(QStringLiteral("settings.conf")))
        , store(ModelContainer::open(dir.filePath(QStringLiteral("store/nolvar.store"))))
    {
    }
    OnboardingWorld(const OnboardingWorld &) = delete;
    OnboardingWorld &operator=(const OnboardingWorld &) = delete;

    // A try-it session ends as the pipeline ends it: processing, its recording handed to the
    // store (kept in `recordingsFolder`), then its texts, then the result on the island.
    void finishTryIt(const QString &source, const QString &transcript, const QString &polished = {})
    {
        appState.setDictationPhase(DictationPhase::processing());
        const QString path = recordingsFolder.filePath(QStringLiteral("take-%1.wav").arg(++recordedTakes));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("RIFF....WAVE");
        file.close();
        samples.capture({path, source, 2.0, true});
        samples.captureResult(transcript, polished, source);
        appState.setDictationPhase(DictationPhase::result(transcript, polished));
    }

    void setCompleted(bool completed) { settings.set(OnboardingSettings::onboardingCompleted, completed); }
    [[nodiscard]] bool completed() const { return settings.get(OnboardingSettings::onboardingCompleted); }
    void setGlobalMode(AlwaysListenMode mode) { GlobalListenMode::setCurrent(settings, mode); }
    [[nodiscard]] AlwaysListenMode globalMode() const { return GlobalListenMode::current(settings); }

    PrivateRuntimeFolder runtime;
    QTemporaryDir recordingsFolder;
    int recordedTakes = 0;
    QTemporaryDir dir;
    SettingsStore settings;
    RecordingAnalyticsSink analytics;
    RecordingEventLog log;
    ScriptedListeningModes modes;
    AppState appState;
    ScriptedVoiceprintEnrolment enrolment;
    std::optional<QString> userId;
    OnboardingVoiceprintSampleStore samples{{settings, enrolment, analytics, log, [this] { return userId; }}};
    ScriptedOnboardingAccount account;
    ManualClock clock;
    ServiceHealthCoordinator health{clock};
    ScriptedPermissionProbe probe;
    RecordingEventLog watcherLog;
    PermissionWatcherService permissions{probe, settings, clock, health, analytics, watcherLog};
    // The desktop's languages, as the session's locale would list them.
    QStringList systemLanguages;
    SpokenLanguagesService languages{settings, [this] { return systemLanguages; }};
    std::unique_ptr<ModelContainer> store;
    ScriptedSpeakerVerifier verifier;
    HotkeyPreferenceService hotkeys{settings};
    ScriptedAmbientListener ambient;
    QTemporaryDir applicationsFolder;
    InstalledAppsScanner installedApps{{applicationsFolder.path()}};
    PerAppSettingsService perApp{settings, log};
    PostActionResolver postActions{settings, perApp};
    WakeWordPhraseLists wakeWords;
    ScriptedSandboxedDictation tryIt;
    AlwaysListenModeResolver modeResolver{settings, perApp};
    ScriptedWakeWordCoordinator wakeCoordinator{&ambient};
    OnboardingEnvironment environment{{settings, analytics, modes, appState, samples, account, log, permissions, languages,
                                       *store, verifier, hotkeys, ambient, ambient, clock, installedApps, perApp,
                                       postActions, wakeWords, tryIt, modeResolver, wakeCoordinator}};
};
