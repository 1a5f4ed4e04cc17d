/*
 * Supplies the spoken languages service, giving it a function to call for the session's preferred
 * languages instead of a list already read.
 */
#include "App/Container/Container.h"

#include "Platform/Desktop/PreferredLanguages.h"
#include "Voice/Shared/SpokenLanguagesService.h"

SpokenLanguagesService &Container::spokenLanguagesService()
{
    return m_slots.slot<SpokenLanguagesService>("spokenLanguagesService", [this] {
        return std::make_unique<SpokenLanguagesService>(settings(), &PreferredLanguages::ofSession);
    });
}
