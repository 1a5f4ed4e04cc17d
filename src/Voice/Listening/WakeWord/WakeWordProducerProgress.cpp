/*
 * Judges, one sample at a time, whether the text feed has stalled while ambient audio keeps
 * arriving. The tracker turns two running counters into "moved" or "flat" since the previous
 * sample, passes that to the stateless policy, then updates its own memory according to the
 * answer. Counters are compared for inequality only, so one that restarts lower counts as
 * movement. Nothing here repairs anything: the caller acts on the returned action.
 */
#include "Voice/Listening/WakeWord/WakeWordProducerProgress.h"

#include <algorithm>

WakeWordProducerProgressAction WakeWordProducerProgressPolicy::action(
    bool ownershipExpected, bool intentionallyPaused, bool outputProtectionActive, bool recoveryIsOwned,
    bool rearmGraceElapsed, bool ambientProgressed, bool textFeedProgressed, int consecutiveFlatSamples,
    int minimumFlatSamples, double flatFor, double timeout, bool recoveryBudgetAvailable)
{
    // These gates come before any judgement because `rebaseline` also wipes the flat run: once a
    // pause or repair ends, the count starts again from zero.
    if (outputProtectionActive || !ownershipExpected || intentionallyPaused || recoveryIsOwned || !rearmGraceElapsed)
        return WakeWordProducerProgressAction::rebaseline;
    // No audio, nothing to judge; a moving feed is healthy.
    if (!ambientProgressed || textFeedProgressed)
        return WakeWordProducerProgressAction::rebaseline;
    // The stored count excludes the sample being judged, hence the + 1: with a minimum of 3, a
    // stored count of 2 is enough once `flatFor` has reached `timeout`.
    if (flatFor >= timeout && consecutiveFlatSamples + 1 >= minimumFlatSamples) {
        return recoveryBudgetAvailable ? WakeWordProducerProgressAction::repairStalledFeed
                                       : WakeWordProducerProgressAction::recoveryExhausted;
    }
    return WakeWordProducerProgressAction::observeFlatFeed;
}

void WakeWordProducerProgressTracker::rebaseline(quint64 revision, quint64 ambient, quint64 textFeed, double now)
{
    isPrimed = true;
    generationRevision = revision;
    ambientProgress = ambient;
    textFeedProgress = textFeed;
    lastTextFeedProgressAt = now;
    lastCheckAt = now;
    consecutiveFlatSamples = 0;
    lastAction = WakeWordProducerProgressAction::rebaseline;
}

WakeWordProducerProgressTracker::Observation WakeWordProducerProgressTracker::sample(
    quint64 revision, quint64 ambient, quint64 textFeed, double now, double maximumRegularGap,
    bool ownershipExpected, bool intentionallyPaused, bool outputProtectionActive, bool recoveryIsOwned,
    bool rearmGraceElapsed, double timeout, int minimumFlatSamples, bool recoveryBudgetAvailable)
{
    const double gap = now - lastCheckAt;
    // The first sample has nothing to compare with, and a negative gap means the clock went back.
    // A gap of exactly `maximumRegularGap` is still judged.
    if (!isPrimed || revision != generationRevision || gap < 0.0 || gap > maximumRegularGap) {
        rebaseline(revision, ambient, textFeed, now);
        return {WakeWordProducerProgressAction::rebaseline, 0.0};
    }
    lastCheckAt = now;
    const bool textFeedProgressed = textFeed != textFeedProgress;
    if (textFeedProgressed)
        lastTextFeedProgressAt = now;
    // Counted from the last movement or baseline, not from the first flat sample: a baseline at 10
    // s and a flat sample at 12 s give 2.
    const double flatFor = std::max(now - lastTextFeedProgressAt, 0.0);
    const WakeWordProducerProgressAction decided = WakeWordProducerProgressPolicy::action(
        ownershipExpected, intentionallyPaused, outputProtectionActive, recoveryIsOwned, rearmGraceElapsed,
        ambient != ambientProgress, textFeedProgressed, consecutiveFlatSamples, minimumFlatSamples, flatFor, timeout,
        recoveryBudgetAvailable);
    switch (decided) {
    case WakeWordProducerProgressAction::rebaseline:
        rebaseline(revision, ambient, textFeed, now);
        break;
    case WakeWordProducerProgressAction::observeFlatFeed:
        ambientProgress = ambient;
        textFeedProgress = textFeed;
        ++consecutiveFlatSamples;
        break;
    // The flat count and the time of last movement stay as they are, so if nothing else changes
    // the next flat sample gives the same verdict again.
    case WakeWordProducerProgressAction::repairStalledFeed:
    case WakeWordProducerProgressAction::recoveryExhausted:
        ambientProgress = ambient;
        textFeedProgress = textFeed;
        break;
    }
    lastAction = decided;
    return {decided, flatFor};
}
