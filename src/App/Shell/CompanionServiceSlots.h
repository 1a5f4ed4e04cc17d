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
class DictionarySuggestionService;
class EventLog;
class ModelContainer;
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
    DictionarySuggestionService &suggestions;
    EventLog &log;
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
