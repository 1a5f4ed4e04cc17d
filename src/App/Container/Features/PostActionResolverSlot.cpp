#include "App/Container/Container.h"

#include "Apps/Services/PerAppSettingsService.h"
#include "TextDelivery/PostActionResolver.h"

PostActionResolver &Container::postActionResolver()
{
    return m_slots.slot<PostActionResolver>("postActionResolver", [this] {
        return std::make_unique<PostActionResolver>(settings(), perAppSettingsService());
    });
}
