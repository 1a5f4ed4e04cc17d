/*
 * Builds the dictionary polish builder in its slot, with the model container as its single
 * dependency.
 */
#include "App/Container/VoicePartSlots.h"

#include "Voice/Roads/Text/DictionaryPolishBuilder.h"

DictionaryPolishBuilder &VoicePartSlots::dictionaryPolishBuilder()
{
    return m_slots.slot<DictionaryPolishBuilder>(
        "dictionaryPolishBuilder", [this] { return std::make_unique<DictionaryPolishBuilder>(modelContainer()); });
}
