// Hands the companion window's views the application's services: every slot they read is set
// while this lives and cleared when it goes.
#pragma once

#include "App/Shell/CompanionUpdatesBridge.h"
#include "App/Shell/UserSessionAvailability.h"

class AppState;
class AppUpdateService;
class AppVersionGateService;
class DictationModeController;
class DictationRecordWriter;
class ModelContainer;
class OnboardingEnvironment;
class PermissionWatcherService;
class SettingsStore;
class UserSession;

struct CompanionWindowServices {
    AppState &appState;
    UserSession &session;
    SettingsStore &settings;
    PermissionWatcherService &permissions;
    DictationModeController &modes;
    ModelContainer &store;
    DictationRecordWriter &records;
    AppUpdateService &updater;
    AppVersionGateService &gate;
    OnboardingEnvironment &onboarding;
};

class CompanionServiceSlots
{
public:
    explicit CompanionServiceSlots(const CompanionWindowServices &services);
    ~CompanionServiceSlots();
    CompanionServiceSlots(const CompanionServiceSlots &) = delete;
    CompanionServiceSlots &operator=(const CompanionServiceSlots &) = delete;

private:
    UserSessionAvailability m_session;
    CompanionUpdatesBridge m_updates;
};
