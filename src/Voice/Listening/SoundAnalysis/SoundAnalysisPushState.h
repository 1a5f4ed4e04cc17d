// What the classifier shares with the capture threads and its analysis queue: the current
// analyser and run, the bound on pending analyses, the first-result facts, the raw-result callback
// and a pool of four buffers that pushed audio is copied into. Every field but the queue is read
// and written under `lock`.
#pragma once

#include "Platform/Audio/AudioPcmBuffer.h"

#include <QDateTime>
#include <QMutex>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class SerialQueue;
class SoundAnalyzer;

struct SoundAnalysisPushState {
    using RawResultHandler = std::function<void(float confidence, const QDateTime &at)>;

    static constexpr int maxPendingAnalyzeCount = 2;
    static constexpr int poolSize = 4;

    explicit SoundAnalysisPushState(std::unique_ptr<SerialQueue> analysisQueue);
    ~SoundAnalysisPushState();

    // The state of no run; the pool stays. Caller holds `lock`.
    void resetRun();
    // A copy of `buffer` in the next pool slot (a new pool when the format changed or the buffer
    // is longer than the slots); none for an empty buffer or one that cannot be copied.
    [[nodiscard]] std::shared_ptr<AudioPcmBuffer> acquireOwnedCopy(const AudioPcmBuffer &buffer);
    // Gives a pending analysis back, unless it belongs to an older run.
    void decrementPendingAnalyzeCountIfCurrent(quint64 ofGeneration);

    mutable QMutex lock;
    std::shared_ptr<SoundAnalyzer> analyzer;
    qint64 framePosition = 0;
    double sampleRate = 0;
    std::optional<quint64> activeRequestID;
    quint64 generation = 0;
    int pendingAnalyzeCount = 0;
    bool hasProducedFirstResult = false;
    std::optional<QDateTime> lastProducedResultUpdatedAt;
    std::optional<QDateTime> streamStartWallTime;
    RawResultHandler onRawResult;
    std::vector<std::shared_ptr<AudioPcmBuffer>> bufferPool;
    int bufferPoolWriteIndex = 0;
    std::optional<AudioFormat> bufferPoolFormat;

    // Serial: the analyses of one service, one at a time, in push order.
    const std::unique_ptr<SerialQueue> queue;
};
