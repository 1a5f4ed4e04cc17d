#include "App/Container/VoicePartSlots.h"

#include "Voice/Input/InputBus/BusFallbackBudget.h"

BusFallbackBudget &VoicePartSlots::busFallbackBudget()
{
    // Its cold-boot grace counts from here: the launch sequence reads it early.
    return m_slots.slot<BusFallbackBudget>("busFallbackBudget",
                                           [this] { return std::make_unique<BusFallbackBudget>(clock(), eventLog()); });
}
