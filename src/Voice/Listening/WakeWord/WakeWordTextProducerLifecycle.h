// The text producers of the wake-word lanes: which generation of which lane is starting, which is
// delivering. Results of a generation in neither set are stale and ignored.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>

enum class WakeWordTextProducerLane { speechRecognizer, languageModel };

// The lane's name in the detector's events.
[[nodiscard]] QString laneLabel(WakeWordTextProducerLane lane);

[[nodiscard]] inline size_t qHash(WakeWordTextProducerLane lane, size_t seed = 0) noexcept
{
    return ::qHash(int(lane), seed);
}

struct WakeWordTextProducerGeneration {
    QString setupID;
    // A new UUID text for every producer started.
    QString generationID;
    WakeWordTextProducerLane lane = WakeWordTextProducerLane::speechRecognizer;

    bool operator==(const WakeWordTextProducerGeneration &) const = default;
};

[[nodiscard]] inline size_t qHash(const WakeWordTextProducerGeneration &generation, size_t seed = 0) noexcept
{
    return qHashMulti(seed, generation.setupID, generation.generationID, generation.lane);
}

struct WakeWordTextProducerLifecycle {
    enum class Phase { active, installing, neither };

    QSet<WakeWordTextProducerGeneration> installing;
    QSet<WakeWordTextProducerGeneration> active;

    // Starts (or starts again) a generation: it is installing, not active.
    void begin(const WakeWordTextProducerGeneration &generation);
    // An installing generation becomes active; false for any other, and nothing changes.
    bool activate(const WakeWordTextProducerGeneration &generation);
    void cancel(const WakeWordTextProducerGeneration &generation);
    [[nodiscard]] Phase phase(const WakeWordTextProducerGeneration &generation) const;
    void reset();
};
