/*
 * Moves a producer generation from the installing set to the active set, and out of both when it
 * is cancelled or everything is reset. Each step removes the generation from one set when it puts
 * it in the other, so these methods never leave it in both.
 */
#include "Voice/Listening/WakeWord/WakeWordTextProducerLifecycle.h"

using namespace Qt::StringLiterals;

QString laneLabel(WakeWordTextProducerLane lane)
{
    return lane == WakeWordTextProducerLane::speechRecognizer ? u"sfSpeech"_s : u"appleIntelligence"_s;
}

void WakeWordTextProducerLifecycle::begin(const WakeWordTextProducerGeneration &generation)
{
    active.remove(generation);
    installing.insert(generation);
}

bool WakeWordTextProducerLifecycle::activate(const WakeWordTextProducerGeneration &generation)
{
    // The removal is also the test: a generation cancelled while it was starting is gone from the
    // set, so a late activation is refused.
    if (!installing.remove(generation))
        return false;
    active.insert(generation);
    return true;
}

void WakeWordTextProducerLifecycle::cancel(const WakeWordTextProducerGeneration &generation)
{
    installing.remove(generation);
    active.remove(generation);
}

WakeWordTextProducerLifecycle::Phase WakeWordTextProducerLifecycle::phase(
    const WakeWordTextProducerGeneration &generation) const
{
    if (active.contains(generation))
        return Phase::active;
    if (installing.contains(generation))
        return Phase::installing;
    return Phase::neither;
}

void WakeWordTextProducerLifecycle::reset()
{
    installing.clear();
    active.clear();
}
