/*
 * Builds host activation from the workspace and the clock.
 */
#include "App/Container/FeatureSlots.h"

#include "TextDelivery/FocusedAppService.h"
#include "TextDelivery/HostActivation.h"

HostActivation &FeatureSlots::hostActivation()
{
    return m_slots.slot<HostActivation>("hostActivation", [this] {
        // The target windows belong to the focused app service, which must therefore outlive this
        // object.
        return std::make_unique<HostActivation>(workspace(), clock(), &focusedAppService().targetWindows());
    });
}
