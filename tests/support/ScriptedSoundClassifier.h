// A sound classifier whose ticks and read-outs the test scripts: it counts starts, stops and pushed
// buffers, answers its statistics and timeline from the ticks it was given, and hands scripted raw
// results to the handler its owner installed.
#pragma once

#include "Voice/Shared/SoundClassifier.h"

#include <QDateTime>
#include <QMutex>
#include <QStringList>

#include <algorithm>
#include <atomic>

// Stands in for the sound classifier with state the test writes directly, so the read-outs and the
// ticks are independent: adding a tick moves neither the confidence nor the first-result flags.
// Statistics are computed from the timeline, which filters and sorts the ticks on each request.
// One mutex guards the ticks and the installed handler, two counters are atomic, and the other
// fields are plain and unguarded. Starting and stopping leave ticks and handler in place.
class ScriptedSoundClassifier final : public SoundClassifier
{
public:
    // What start() answers.
    bool startSucceeds = true;
    bool running = false;
    int starts = 0;
    int stops = 0;
    // The reasons of every stop for recovery.
    QStringList recoveryReasons;
    std::atomic<int> pushedBuffers{0};
    // Read-outs as the test sets them.
    bool firstResult = false;
    float confidence = 0;
    std::optional<QString> topClass;
    double pushedSeconds = 0;
    bool producedFirstResult = false;
    std::optional<QDateTime> lastResultAt;
    std::atomic<int> pendingAnalyses{0};

    // Hands one raw result to the installed handler, as the analyser's thread would.
    bool emitRawResult(float speechConfidence, const QDateTime &at)
    {
        // The handler is copied under the lock and called after it is released. QMutex is not
        // recursive by default, so a handler that adds a tick or installs another handler would
        // deadlock if the lock were still held.
        RawResultHandler handler;
        {
            QMutexLocker locker(&m_lock);
            handler = m_handler;
        }
        if (!handler)
            return false;
        handler(speechConfidence, at);
        return true;
    }
    [[nodiscard]] bool hasRawResultHandler() const
    {
        QMutexLocker locker(&m_lock);
        return bool(m_handler);
    }

    void addTick(const QDateTime &timestamp, float confidence, float synthesizer = 0, float singing = 0)
    {
        QMutexLocker locker(&m_lock);
        m_ticks.append(SoundConfidenceTick{timestamp, confidence, synthesizer, singing, std::nullopt});
    }

    bool start(const AudioFormat &) override
    {
        // Counted before the outcome is known, so refused starts count too. A refused start also
        // clears the running flag, even if an earlier start had set it.
        ++starts;
        running = startSucceeds;
        return startSucceeds;
    }
    void stop() override
    {
        ++stops;
        running = false;
    }
    void stopForRecovery(const QString &reason) override
    {
        // Goes through the ordinary stop, so a recovery raises the stop count as well as leaving
        // its reason.
        stop();
        recoveryReasons.append(reason);
    }
    void pushBuffer(const AudioPcmBuffer &) override { ++pushedBuffers; }
    void setRawResultHandler(RawResultHandler handler) override
    {
        QMutexLocker locker(&m_lock);
        m_handler = std::move(handler);
    }
    [[nodiscard]] bool isRunning() const override { return running; }
    [[nodiscard]] bool hasFirstResult() const override { return firstResult; }
    [[nodiscard]] float speechConfidence() const override { return confidence; }
    [[nodiscard]] std::optional<QString> topNonSpeechClass() const override { return topClass; }
    [[nodiscard]] double pushedAudioSeconds() const override { return pushedSeconds; }
    [[nodiscard]] bool hasProducedFirstResult() const override { return producedFirstResult; }
    [[nodiscard]] std::optional<QDateTime> lastProducedResultUpdatedAt() const override { return lastResultAt; }
    [[nodiscard]] int pendingAnalyzeCountSnapshot() const override { return pendingAnalyses.load(); }

    [[nodiscard]] SoundConfidenceStats aggregatedConfidenceStats(const QDateTime &from,
                                                                 const QDateTime &to) const override
    {
        SoundConfidenceStats stats;
        // The timeline takes the mutex itself, so it must not be held here. An empty window
        // returns the default statistics, which also keeps the means from dividing by zero.
        const auto ticks = confidenceTimeline(from, to);
        if (ticks.isEmpty())
            return stats;
        float sum = 0;
        float synthesizer = 0;
        float singing = 0;
        // Starts at 1 so that any lower score replaces it: ticks of 0.8 and 0.2 give a minimum of
        // 0.2, a mean of 0.5 and a count of 2.
        stats.speechMin = 1;
        for (const auto &tick : ticks) {
            sum += tick.rawConfidence;
            synthesizer += tick.synthesizerConfidence;
            singing += tick.singingConfidence;
            stats.speechMin = std::min(stats.speechMin, tick.rawConfidence);
        }
        stats.tickCount = int(ticks.size());
        stats.speechMean = sum / float(ticks.size());
        stats.synthesizerMean = synthesizer / float(ticks.size());
        stats.singingMean = singing / float(ticks.size());
        return stats;
    }
    [[nodiscard]] QList<SoundConfidenceTick> confidenceTimeline(const QDateTime &from,
                                                                const QDateTime &to) const override
    {
        QMutexLocker locker(&m_lock);
        QList<SoundConfidenceTick> inRange;
        for (const auto &tick : m_ticks) {
            // Both ends are inclusive, so a tick exactly at the boundary of two adjoining windows
            // appears in both.
            if (tick.timestamp >= from && tick.timestamp <= to)
                inRange.append(tick);
        }
        // Ticks may be added out of order; those with equal timestamps keep the order they were
        // added in.
        std::stable_sort(inRange.begin(), inRange.end(),
                         [](const auto &a, const auto &b) { return a.timestamp < b.timestamp; });
        return inRange;
    }

private:
    mutable QMutex m_lock;
    QList<SoundConfidenceTick> m_ticks;
    RawResultHandler m_handler;
};
