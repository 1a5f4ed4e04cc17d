// Everything the onboarding reaches, real where it runs here (settings in a file of the test's
// own, the app state, the sample store in a private runtime folder) and played by the test where
// the listening modes, the account, analytics and the voiceprint stand behind it.
#pragma once

#include "AppState/AppState.h"
#include "Core/OnboardingSettings.h"
#include "Core/SettingsStore.h"
#include "Health/GlobalListenMode.h"
#include "Onboarding/OnboardingEnvironment.h"
#include "Onboarding/OnboardingVoiceprintSampleStore.h"
#include "support/PrivateRuntimeFolder.h"
#include "support/RecordingAnalyticsSink.h"
#include "support/RecordingEventLog.h"
#include "support/ScriptedListeningModes.h"
#include "support/ScriptedOnboardingAccount.h"
#include "support/ScriptedVoiceprintEnrolment.h"

#include <QTemporaryDir>

struct OnboardingWorld {
    OnboardingWorld()
        : settings(dir.filePath(QStringLiteral("settings.conf")))
    {
    }
    OnboardingWorld(const OnboardingWorld &) = delete;
    OnboardingWorld &operator=(const OnboardingWorld &) = delete;

    void setCompleted(bool completed) { settings.set(OnboardingSettings::onboardingCompleted, completed); }
    [[nodiscard]] bool completed() const { return settings.get(OnboardingSettings::onboardingCompleted); }
    void setGlobalMode(AlwaysListenMode mode) { GlobalListenMode::setCurrent(settings, mode); }
    [[nodiscard]] AlwaysListenMode globalMode() const { return GlobalListenMode::current(settings); }

    PrivateRuntimeFolder runtime;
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
    OnboardingEnvironment environment{{settings, analytics, modes, appState, samples, account, log}};
};
