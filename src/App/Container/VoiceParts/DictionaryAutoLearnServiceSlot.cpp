/*
 * Builds the dictionary auto-learn service in its slot, giving it the model container to work on
 * and the clock.
 */
#include "App/Container/VoicePartSlots.h"

#include "Voice/Roads/Context/DictionaryAutoLearnService.h"

DictionaryAutoLearnService &VoicePartSlots::dictionaryAutoLearnService()
{
    return m_slots.slot<DictionaryAutoLearnService>("dictionaryAutoLearnService", [this] {
        return std::make_unique<DictionaryAutoLearnService>(modelContainer(), clock());
    });
}
