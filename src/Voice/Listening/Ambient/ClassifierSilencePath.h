// The off-main silence path: the classifier's raw results smoothed as they arrive, on the
// classifier's thread, and the silence they fire while the speech gate has armed the path.
#pragma once

#include "Voice/Listening/Ambient/OffMainClassifierVADState.h"

#include <QDateTime>
#include <QMutex>

#include <functional>
#include <memory>

class Clock;

class ClassifierSilencePath final
{
public:
    // Runs on the classifier's thread whenever a raw result ends speech; it must not wait.
    using FireHandler = std::function<void(const OffMainClassifierVADState::Fire &fire)>;

    ClassifierSilencePath(Clock &clock, FireHandler onFire);
    ~ClassifierSilencePath();

    ClassifierSilencePath(const ClassifierSilencePath &) = delete;
    ClassifierSilencePath &operator=(const ClassifierSilencePath &) = delete;

    // The handler the classifier calls with each raw result, on its own thread; once the path has
    // shut down it drops them.
    [[nodiscard]] std::function<void(float confidence, const QDateTime &at)> rawResultHandler() const;
    void arm(float speechThreshold, double hysteresisSeconds);
    void disarm();
    // A silence fired by the gate or the Silero fusion at `at`.
    void recordFiredElsewhere(const QDateTime &at);
    // Any path fired silence less than `windowSeconds` ago.
    [[nodiscard]] bool firedWithin(double windowSeconds) const;
    [[nodiscard]] float smoothedConfidence() const;
    // No result reaches the path any more; returns once a result being handled is through, so the
    // owner may go while the classifier still runs.
    void shutDown();

private:
    // The classifier's thread reaches the path through it; shutDown() closes it.
    struct Gateway;

    void process(float confidence, const QDateTime &at);

    Clock &m_clock;
    FireHandler m_onFire;
    std::shared_ptr<Gateway> m_gateway;
    // The speech gate asks on every buffer: a lock held for a few instructions costs it nothing,
    // where handing each question to a thread of the path's own woke that thread and the gate's.
    mutable QMutex m_stateLock;
    OffMainClassifierVADState m_state;
};
