// Whether the text lanes still receive audio while the microphone delivers it: the tracker of
// the feed's progress between two liveness checks, and the policy that judges each sample.
#pragma once

#include <QtGlobal>

enum class WakeWordProducerProgressAction { rebaseline, observeFlatFeed, repairStalledFeed, recoveryExhausted };

namespace WakeWordProducerProgressPolicy
{
// Healthy, paused or already in repair: `rebaseline`. Audio arriving while the text feed stands
// still: `observeFlatFeed`, until it has stood for `timeout` over `minimumFlatSamples` samples
// (this one counted); then `repairStalledFeed`, or `recoveryExhausted` without a recovery budget.
[[nodiscard]] WakeWordProducerProgressAction action(bool ownershipExpected, bool intentionallyPaused,
                                                    bool outputProtectionActive, bool recoveryIsOwned,
                                                    bool rearmGraceElapsed, bool ambientProgressed,
                                                    bool textFeedProgressed, int consecutiveFlatSamples,
                                                    int minimumFlatSamples, double flatFor, double timeout,
                                                    bool recoveryBudgetAvailable);
}

struct WakeWordProducerProgressTracker {
    // What one sample found: the action taken and how long the text feed has stood still.
    struct Observation {
        WakeWordProducerProgressAction action = WakeWordProducerProgressAction::rebaseline;
        double flatFor = 0.0;
    };

    bool isPrimed = false;
    quint64 generationRevision = 0;
    quint64 ambientProgress = 0;
    quint64 textFeedProgress = 0;
    // Seconds on the caller's clock.
    double lastTextFeedProgressAt = 0.0;
    double lastCheckAt = 0.0;
    int consecutiveFlatSamples = 0;
    WakeWordProducerProgressAction lastAction = WakeWordProducerProgressAction::rebaseline;

    void rebaseline(quint64 generationRevision, quint64 ambientProgress, quint64 textFeedProgress, double now);
    // A sample more than `maximumRegularGap` after the last one, or across a change of producers,
    // starts a new baseline instead of being judged.
    Observation sample(quint64 generationRevision, quint64 ambientProgress, quint64 textFeedProgress, double now,
                       double maximumRegularGap, bool ownershipExpected, bool intentionallyPaused,
                       bool outputProtectionActive, bool recoveryIsOwned, bool rearmGraceElapsed, double timeout,
                       int minimumFlatSamples, bool recoveryBudgetAvailable);
};
