#include "App/Shell/CompanionServiceSlots.h"

#include "AppState/AppState.h"
#include "Companion/CompanionServices.h"
#include "Core/SettingsStore.h"
#include "Health/PermissionWatcherService.h"
#include "Models/ModelContainer.h"
#include "Onboarding/OnboardingEnvironment.h"
#include "Voice/DictationModeController.h"
#include "Voice/Delivery/DictationRecordWriter.h"

CompanionServiceSlots::CompanionServiceSlots(const CompanionWindowServices &services)
    : m_session(services.session)
    , m_updates(services.updater, services.gate)
{
    ServiceSlot<AppState>::set(&services.appState);
    ServiceSlot<SessionAvailability>::set(&m_session);
    ServiceSlot<SettingsStore>::set(&services.settings);
    ServiceSlot<PermissionWatcherService>::set(&services.permissions);
    ServiceSlot<DictationModeController>::set(&services.modes);
    ServiceSlot<ModelContainer>::set(&services.store);
    ServiceSlot<DictationRecordWriter>::set(&services.records);
    ServiceSlot<CompanionUpdates>::set(&m_updates);
    ServiceSlot<OnboardingEnvironment>::set(&services.onboarding);
}

CompanionServiceSlots::~CompanionServiceSlots()
{
    ServiceSlot<AppState>::set(nullptr);
    ServiceSlot<SessionAvailability>::set(nullptr);
    ServiceSlot<SettingsStore>::set(nullptr);
    ServiceSlot<PermissionWatcherService>::set(nullptr);
    ServiceSlot<DictationModeController>::set(nullptr);
    ServiceSlot<ModelContainer>::set(nullptr);
    ServiceSlot<DictationRecordWriter>::set(nullptr);
    ServiceSlot<CompanionUpdates>::set(nullptr);
    ServiceSlot<OnboardingEnvironment>::set(nullptr);
}
