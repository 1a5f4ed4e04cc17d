#include "App/Container/Container.h"

#include "Voice/Roads/Routing/AlwaysListenModeResolver.h"

AlwaysListenModeResolver &Container::alwaysListenModeResolver()
{
    return m_slots.slot<AlwaysListenModeResolver>("alwaysListenModeResolver", [this] {
        return std::make_unique<AlwaysListenModeResolver>(settings(), perAppSettingsService());
    });
}
