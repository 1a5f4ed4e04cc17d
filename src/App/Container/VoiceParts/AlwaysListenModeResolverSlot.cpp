/*
 * Supplies the resolver of always-listen modes, built from the global settings and the
 * per-application settings service by the slot's factory.
 */
#include "App/Container/VoicePartSlots.h"

#include "Voice/Roads/Routing/AlwaysListenModeResolver.h"

AlwaysListenModeResolver &VoicePartSlots::alwaysListenModeResolver()
{
    return m_slots.slot<AlwaysListenModeResolver>("alwaysListenModeResolver", [this] {
        return std::make_unique<AlwaysListenModeResolver>(settings(), perAppSettingsService());
    });
}
