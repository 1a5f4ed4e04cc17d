// A sound classifier whose ticks the test scripts: it counts starts, stops and pushed buffers and
// answers its statistics and timeline from the ticks it was given.
#pragma once

#include "Voice/SoundClassifier.h"

#include <QDateTime>
#include <QMutex>

#include <algorithm>
#include <atomic>

class ScriptedSoundClassifier final : public SoundClassifier
{
public:
    // What start() answers.
    bool startSucceeds = true;
    bool running = false;
    int starts = 0;
    int stops = 0;
    std::atomic<int> pushedBuffers{0};

    void addTick(const QDateTime &timestamp, float confidence)
    {
        QMutexLocker locker(&m_lock);
        m_ticks.append(SoundConfidenceTick{timestamp, confidence, 0, 0, std::nullopt});
    }

    bool start(const AudioFormat &) override
    {
        ++starts;
        running = startSucceeds;
        return startSucceeds;
    }
    void stop() override
    {
        ++stops;
        running = false;
    }
    void pushBuffer(const AudioPcmBuffer &) override { ++pushedBuffers; }

    [[nodiscard]] SoundConfidenceStats aggregatedConfidenceStats(const QDateTime &from,
                                                                 const QDateTime &to) const override
    {
        SoundConfidenceStats stats;
        const auto ticks = confidenceTimeline(from, to);
        if (ticks.isEmpty())
            return stats;
        float sum = 0;
        stats.speechMin = 1;
        for (const auto &tick : ticks) {
            sum += tick.rawConfidence;
            stats.speechMin = std::min(stats.speechMin, tick.rawConfidence);
        }
        stats.tickCount = int(ticks.size());
        stats.speechMean = sum / float(ticks.size());
        return stats;
    }
    [[nodiscard]] QList<SoundConfidenceTick> confidenceTimeline(const QDateTime &from,
                                                                const QDateTime &to) const override
    {
        QMutexLocker locker(&m_lock);
        QList<SoundConfidenceTick> inRange;
        for (const auto &tick : m_ticks) {
            if (tick.timestamp >= from && tick.timestamp <= to)
                inRange.append(tick);
        }
        std::stable_sort(inRange.begin(), inRange.end(),
                         [](const auto &a, const auto &b) { return a.timestamp < b.timestamp; });
        return inRange;
    }

private:
    mutable QMutex m_lock;
    QList<SoundConfidenceTick> m_ticks;
};
