// What the classifier shares with the capture threads and its analysis queue: the current
// analyser and run, the bound on pending analyses, the first-result facts, the raw-result callback
// and a pool of four buffers that pushed audio is gathered into. Every field but the queue is read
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
    // The analyser's windows end every tenth of a second of the stream: audio pushed in smaller
    // buffers is handed over together once it reaches the next tenth, so the analysis queue wakes
    // once per window instead of once per buffer, and no window waits for it.
    static constexpr int analysesPerSecond = 10;

    // Gathered audio handed to the analyser, at its position in the stream.
    struct Analysis {
        std::shared_ptr<AudioPcmBuffer> audio;
        qint64 position = 0;
        quint64 generation = 0;
        std::shared_ptr<SoundAnalyzer> analyzer;
    };

    explicit SoundAnalysisPushState(std::unique_ptr<SerialQueue> analysisQueue);
    ~SoundAnalysisPushState();

    // The state of no run; the pool stays. Caller holds `lock`.
    void resetRun();
    // Adds `buffer` to the gathered audio of the current run and gives what is due for analysis:
    // the gathered audio once it reaches the next tenth of a second, or earlier when the buffer
    // does not fit beside it. Audio due while two analyses are pending is dropped and adds no
    // position. Caller holds `lock` and has a current analyser.
    [[nodiscard]] std::vector<Analysis> gather(const AudioPcmBuffer &buffer);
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
    // Pushed since the last hand-over, following `framePosition`; none while nothing is gathered.
    std::shared_ptr<AudioPcmBuffer> gathered;

    // Serial: the analyses of one service, one at a time, in push order.
    const std::unique_ptr<SerialQueue> queue;

private:
    // A pool slot for `frames` of `format`: a new pool when the format changed or the slots are
    // too short; none when one cannot be made.
    [[nodiscard]] std::shared_ptr<AudioPcmBuffer> takeSlot(const AudioFormat &format, quint32 frames);
    void handOver(std::vector<Analysis> &due);
};
