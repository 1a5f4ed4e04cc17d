// The services the companion window's views reach, set by the host before its engine loads
// (the application shell sets the container's, tests their doubles); each may be unset in a test
// that does not need it.
#pragma once

#include "DesignSystem/ServiceSlot.h"

class AppState;
class CompanionUpdates;
class DictationRecordWriter;
class LocalizationController;
class ModelContainer;
class SessionAvailability;
class SettingsStore;
class UITrace;

namespace CompanionServices
{
[[nodiscard]] inline AppState *appState() { return ServiceSlot<AppState>::instance(); }
[[nodiscard]] inline SessionAvailability *session() { return ServiceSlot<SessionAvailability>::instance(); }
[[nodiscard]] inline SettingsStore *settings() { return ServiceSlot<SettingsStore>::instance(); }
[[nodiscard]] inline CompanionUpdates *updates() { return ServiceSlot<CompanionUpdates>::instance(); }
[[nodiscard]] inline LocalizationController *localization() { return ServiceSlot<LocalizationController>::instance(); }
[[nodiscard]] inline ModelContainer *store() { return ServiceSlot<ModelContainer>::instance(); }
[[nodiscard]] inline DictationRecordWriter *recordWriter() { return ServiceSlot<DictationRecordWriter>::instance(); }
[[nodiscard]] inline UITrace *uiTrace() { return ServiceSlot<UITrace>::instance(); }
}
