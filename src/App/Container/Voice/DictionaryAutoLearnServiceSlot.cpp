/*
 * Supplies the dictionary auto-learn service through a slot whose factory hands it the model
 * container and the clock.
 */
#include "App/Container/Container.h"

#include "Voice/Roads/Context/DictionaryAutoLearnService.h"

DictionaryAutoLearnService &Container::dictionaryAutoLearnService()
{
    return m_slots.slot<DictionaryAutoLearnService>("dictionaryAutoLearnService", [this] {
        return std::make_unique<DictionaryAutoLearnService>(modelContainer(), clock());
    });
}
