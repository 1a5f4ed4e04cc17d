// The off-main silence path: the classifier's raw results smoothed on a queue of their own, and
// the silence they fire while the speech gate has armed the path.
#pragma once

#include "Voice/Listening/Ambient/OffMainClassifierVADState.h"

#include <QDateTime>

#include <atomic>
#include <functional>
#include <memory>

class Clock;
class SerialQueue;

class ClassifierSilencePath final
{
public:
    // Runs on the path's queue whenever a raw result ends speech.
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
    // The queries wait for the queue and must not be made from it.
    // Any path fired silence less than `windowSeconds` ago.
    [[nodiscard]] bool firedWithin(double windowSeconds) const;
    [[nodiscard]] float smoothedConfidence() const;
    // No result reaches the path any more and queued work is dropped; returns once the queue is idle,
    // so the owner may go while the classifier still runs.
    void shutDown();

private:
    // The classifier's thread reaches the path through it; shutDown() closes it.
    struct Gateway;

    void onQueue(std::function<void(OffMainClassifierVADState &)> job) const;
    void process(float confidence, const QDateTime &at);

    Clock &m_clock;
    FireHandler m_onFire;
    std::shared_ptr<Gateway> m_gateway;
    std::shared_ptr<std::atomic<bool>> m_alive = std::make_shared<std::atomic<bool>>(true);
    // Lives on the queue.
    mutable OffMainClassifierVADState m_state;
    std::unique_ptr<SerialQueue> m_queue;
};
