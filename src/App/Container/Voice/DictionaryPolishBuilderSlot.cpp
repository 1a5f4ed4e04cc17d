/*
 * Supplies the dictionary polish builder, which is given the model container and nothing else from
 * here.
 */
#include "App/Container/Container.h"

#include "Voice/Roads/Text/DictionaryPolishBuilder.h"

DictionaryPolishBuilder &Container::dictionaryPolishBuilder()
{
    return m_slots.slot<DictionaryPolishBuilder>(
        "dictionaryPolishBuilder", [this] { return std::make_unique<DictionaryPolishBuilder>(modelContainer()); });
}
