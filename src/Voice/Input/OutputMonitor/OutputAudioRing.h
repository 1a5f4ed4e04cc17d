// The captured system output as 16 kHz mono audio in chunks stamped with the wall-clock time of
// their first sample, the last 60 s of it, and the read-out of a time window. Any thread.
#pragma once

#include <QDateTime>

#include <mutex>
#include <span>
#include <vector>

class OutputAudioRing
{
public:
    static constexpr int sampleRate = 16000;

    // `chunkFrames` must be positive; at least one chunk is kept.
    OutputAudioRing(int capacityFrames, int chunkFrames);

    // Appends one chunk of exactly `chunkFrames` samples starting at `startedAt` (later than the
    // chunks held); the oldest chunk goes once the ring is full. A chunk of another size is refused.
    bool append(std::span<const float> chunk, const QDateTime &startedAt);
    // The chunks from the first one that ends at or after `from` through the last one that
    // starts at or before `to`; the first is included even when it starts after `to`. Empty when
    // nothing is held, `from` is after `to`, or every chunk ended before `from`.
    [[nodiscard]] std::vector<float> snapshot(const QDateTime &from, const QDateTime &to) const;
    void clear();
    [[nodiscard]] int chunkFrames() const { return m_chunkFrames; }
    [[nodiscard]] int capacityChunks() const { return m_capacityChunks; }

private:
    mutable std::mutex m_lock;
    std::vector<float> m_samples;
    std::vector<QDateTime> m_timestamps;
    int m_chunkFrames;
    int m_capacityChunks;
};
