#include "Voice/Listening/SoundAnalysis/SoundAnalysisPushState.h"

#include "Core/SerialQueue.h"
#include "Platform/Onnx/SoundAnalyzer.h"
#include "Voice/Input/InputBus/BusBufferCopy.h"

SoundAnalysisPushState::SoundAnalysisPushState(std::unique_ptr<SerialQueue> analysisQueue)
    : queue(std::move(analysisQueue))
{
}

SoundAnalysisPushState::~SoundAnalysisPushState() = default;

void SoundAnalysisPushState::resetRun()
{
    analyzer.reset();
    framePosition = 0;
    sampleRate = 0;
    activeRequestID.reset();
    ++generation;
    pendingAnalyzeCount = 0;
    hasProducedFirstResult = false;
    lastProducedResultUpdatedAt.reset();
    streamStartWallTime.reset();
}

std::shared_ptr<AudioPcmBuffer> SoundAnalysisPushState::acquireOwnedCopy(const AudioPcmBuffer &buffer)
{
    if (buffer.frameLength() == 0)
        return nullptr;
    std::shared_ptr<AudioPcmBuffer> slot;
    {
        QMutexLocker locker(&lock);
        const bool reusable = bufferPoolFormat && *bufferPoolFormat == buffer.format() && !bufferPool.empty()
            && bufferPool.front()->frameCapacity() >= buffer.frameLength();
        if (!reusable) {
            std::vector<std::shared_ptr<AudioPcmBuffer>> pool;
            for (int i = 0; i < poolSize; ++i) {
                auto made = AudioPcmBuffer::make(buffer.format(), buffer.frameLength());
                if (!made)
                    return nullptr;
                pool.push_back(std::make_shared<AudioPcmBuffer>(std::move(*made)));
            }
            bufferPool = std::move(pool);
            bufferPoolFormat = buffer.format();
            bufferPoolWriteIndex = 0;
        }
        slot = bufferPool[size_t(bufferPoolWriteIndex)];
        bufferPoolWriteIndex = (bufferPoolWriteIndex + 1) % poolSize;
    }
    // At most two analyses are pending on a serial queue, so the slot's last user has finished.
    if (!BusBufferCopy::copySamples(buffer, *slot))
        return nullptr;
    return slot;
}

void SoundAnalysisPushState::decrementPendingAnalyzeCountIfCurrent(quint64 ofGeneration)
{
    QMutexLocker locker(&lock);
    if (ofGeneration == generation)
        pendingAnalyzeCount = std::max(pendingAnalyzeCount - 1, 0);
}
