/*
 * Builds the capability dispatcher from the application profiles, query extraction, the chat
 * switch executor and chat list enumerator, the per-app settings and the clock.
 */
#include "App/Container/FeatureSlots.h"

#include "Apps/Capabilities/CapabilityDispatcher.h"

CapabilityDispatcher &FeatureSlots::capabilityDispatcher()
{
    return m_slots.slot<CapabilityDispatcher>("capabilityDispatcher", [this] {
        return std::make_unique<CapabilityDispatcher>(appProfileService(), queryExtractionService(),
                                                      chatSwitchExecutor(), chatListEnumerator(),
                                                      perAppSettingsService(), clock());
    });
}
