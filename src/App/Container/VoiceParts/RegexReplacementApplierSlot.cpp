/*
 * Builds the regex replacement applier in its slot out of the model container and the clock, with
 * no other dependency.
 */
#include "App/Container/VoicePartSlots.h"

#include "Voice/Roads/Text/RegexReplacementApplier.h"

RegexReplacementApplier &VoicePartSlots::regexReplacementApplier()
{
    return m_slots.slot<RegexReplacementApplier>(
        "regexReplacementApplier", [this] { return std::make_unique<RegexReplacementApplier>(modelContainer(), clock()); });
}
