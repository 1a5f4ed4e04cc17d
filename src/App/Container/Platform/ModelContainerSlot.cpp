#include "App/Container/PlatformSlots.h"

#include "Models/ModelContainerProvider.h"

ModelContainer &PlatformSlots::modelContainer()
{
    return m_slots.slot<ModelContainer>("modelContainer", [this] {
        // A store that falls back to memory is reported to the crash reporter.
        return ModelContainerProvider::makeContainer(faultReporter());
    });
}
