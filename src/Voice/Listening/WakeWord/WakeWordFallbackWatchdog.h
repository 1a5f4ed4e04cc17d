// Retries the wake-word detector out of an error on a growing schedule, a bounded number of times:
// scheduled when an error is published, given up when the detector listens again, goes idle or
// blocks (unless the retry itself stopped it), and cancelled at once for an error the wake-word
// coordinator recovers itself. Owns the scheduled retry and the count of attempts.
#pragma once

#include "Voice/Listening/WakeWord/WakeWordDetectorService.h"

#include "Core/Clock.h"
#include "Core/EventLog.h"

#include <QObject>
#include <QVariantMap>

#include <functional>
#include <optional>

class WakeWordFallbackWatchdog final : public QObject
{
public:
    using State = WakeWordDetectorService::State;

    struct Peers {
        // The detector's published state now.
        std::function<State()> state;
        // Stops the detector and starts it again.
        std::function<void()> restart;
        // One detector event, with the detector's snapshot.
        std::function<void(const QString &step, const QString &message, EventKind kind, const QVariantMap &extra)> log;
    };

    static constexpr int maximumAttempts = 3;

    WakeWordFallbackWatchdog(Peers peers, Clock &clock);
    ~WakeWordFallbackWatchdog() override;

    // Follows one assignment of the detector's state.
    void noteStateChange(const State &previous, const State &current);
    [[nodiscard]] bool isScheduled() const { return m_task.has_value(); }
    [[nodiscard]] int attempts() const { return m_attempts; }

private:
    void scheduleIfNeeded();
    void run(int attemptIndex);
    void reset();

    Peers m_peers;
    Clock &m_clock;
    std::optional<Clock::TimerId> m_task;
    int m_attempts = 0;
    bool m_inRetry = false;
};
