#include "App/Container/FeatureSlots.h"

#include "Apps/Services/PerAppSettingsService.h"
#include "TextDelivery/PostActionResolver.h"

PostActionResolver &FeatureSlots::postActionResolver()
{
    return m_slots.slot<PostActionResolver>("postActionResolver", [this] {
        return std::make_unique<PostActionResolver>(settings(), perAppSettingsService());
    });
}
