/*
 * Builds the spoken languages service in its slot from the settings and a pointer to the function
 * that reads the session's preferred languages.
 */
#include "App/Container/VoicePartSlots.h"

#include "Platform/Desktop/PreferredLanguages.h"
#include "Voice/Shared/SpokenLanguagesService.h"

SpokenLanguagesService &VoicePartSlots::spokenLanguagesService()
{
    return m_slots.slot<SpokenLanguagesService>("spokenLanguagesService", [this] {
        return std::make_unique<SpokenLanguagesService>(settings(), &PreferredLanguages::ofSession);
    });
}
