/*
 * Supplies the regex replacement applier through a slot whose factory passes the model container
 * and the clock.
 */
#include "App/Container/Container.h"

#include "Voice/Roads/Text/RegexReplacementApplier.h"

RegexReplacementApplier &Container::regexReplacementApplier()
{
    return m_slots.slot<RegexReplacementApplier>(
        "regexReplacementApplier", [this] { return std::make_unique<RegexReplacementApplier>(modelContainer(), clock()); });
}
