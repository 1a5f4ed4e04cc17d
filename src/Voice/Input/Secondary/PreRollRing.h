// The newest mono samples of the secondary stream, up to a capacity, for the start of an
// utterance file. Every operation takes the ring's lock for its whole run.
#pragma once

#include <QMutex>

#include <span>
#include <vector>

class PreRollRing
{
public:
    // Empties the ring and holds `seconds` of samples at `sampleRate` from now on.
    void reset(double sampleRate, double seconds);
    // Empties the ring; the capacity stays.
    void clear();
    // Appends, then drops the oldest samples beyond the capacity (none while it is 0).
    void append(std::span<const float> chunk);
    [[nodiscard]] qsizetype availableSamples() const;
    [[nodiscard]] qsizetype capacitySamples() const;
    // The newest `count` samples in order, fewer when the ring holds fewer.
    [[nodiscard]] std::vector<float> snapshotTail(qsizetype count) const;

private:
    mutable QMutex m_lock;
    std::vector<float> m_samples;
    qsizetype m_capacity = 0;
};
