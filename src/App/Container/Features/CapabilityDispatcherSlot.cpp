#include "App/Container/Container.h"

#include "Apps/Capabilities/CapabilityDispatcher.h"

CapabilityDispatcher &Container::capabilityDispatcher()
{
    return m_slots.slot<CapabilityDispatcher>("capabilityDispatcher", [this] {
        return std::make_unique<CapabilityDispatcher>(appProfileService(), queryExtractionService(),
                                                      chatSwitchExecutor(), chatListEnumerator(),
                                                      perAppSettingsService(), clock());
    });
}
