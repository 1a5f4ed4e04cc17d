/*
 * Collects pushed audio into pool buffers and cuts it into analyses that end near tenths of a
 * second of the stream. gather() fills the current slot, handOver() stamps it with position, run
 * and analyser, and the count of pending analyses limits how far the queue can fall behind. A
 * rising generation separates one run from the next.
 */
#include "Voice/Listening/SoundAnalysis/SoundAnalysisPushState.h"

#include "Core/SerialQueue.h"
#include "Platform/Onnx/SoundAnalyzer.h"
#include "Voice/Input/InputBus/BusBufferCopy.h"

#include <cmath>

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
    // Analyses still queued carry the older number, so they no longer match and cannot lower the
    // new run's count.
    ++generation;
    pendingAnalyzeCount = 0;
    hasProducedFirstResult = false;
    lastProducedResultUpdatedAt.reset();
    streamStartWallTime.reset();
    gathered.reset();
}

std::vector<SoundAnalysisPushState::Analysis> SoundAnalysisPushState::gather(const AudioPcmBuffer &buffer)
{
    std::vector<Analysis> due;
    if (buffer.frameLength() == 0)
        return due;
    if (gathered
        && (!(gathered->format() == buffer.format())
            || buffer.frameLength() > gathered->frameCapacity() - gathered->frameLength()))
        handOver(due);
    // 48000 Hz gives 4800 frames. The minimum of 1 keeps the divisions below from dividing by
    // zero.
    const qint64 tenth = std::max<qint64>(1, std::llround(buffer.format().sampleRate() / analysesPerSecond));
    if (!gathered) {
        // Room for a tenth plus one whole buffer, so the buffer that crosses the boundary still
        // fits.
        gathered = takeSlot(buffer.format(), quint32(tenth) + buffer.frameLength());
        if (!gathered)
            return due;
        gathered->setFrameLength(0);
    }
    if (!BusBufferCopy::appendSamples(buffer, *gathered)) {
        gathered.reset();
        return due;
    }
    // With buffers of 1024 frames at 48 kHz, the fifth reaches 5120 and crosses 4800; the next
    // hand-over comes at 10240, past 9600.
    if ((framePosition + gathered->frameLength()) / tenth > framePosition / tenth)
        handOver(due);
    return due;
}

void SoundAnalysisPushState::handOver(std::vector<Analysis> &due)
{
    // Gathering is emptied even when the audio is then dropped, so the next buffer starts a new
    // slot.
    std::shared_ptr<AudioPcmBuffer> audio = std::exchange(gathered, nullptr);
    if (!audio || pendingAnalyzeCount >= maxPendingAnalyzeCount)
        return;
    due.push_back({audio, framePosition, generation, analyzer});
    framePosition += audio->frameLength();
    ++pendingAnalyzeCount;
}

std::shared_ptr<AudioPcmBuffer> SoundAnalysisPushState::takeSlot(const AudioFormat &format, quint32 frames)
{
    // The slots of a pool are made with equal capacity, so the first one speaks for the rest.
    const bool reusable = bufferPoolFormat && *bufferPoolFormat == format && !bufferPool.empty()
        && bufferPool.front()->frameCapacity() >= frames;
    if (!reusable) {
        std::vector<std::shared_ptr<AudioPcmBuffer>> pool;
        for (int i = 0; i < poolSize; ++i) {
            auto made = AudioPcmBuffer::make(format, frames);
            if (!made)
                return nullptr;
            pool.push_back(std::make_shared<AudioPcmBuffer>(std::move(*made)));
        }
        // Replaced only once all slots exist; old slots still in an analysis live on through their
        // shared pointers.
        bufferPool = std::move(pool);
        bufferPoolFormat = format;
        bufferPoolWriteIndex = 0;
    }
    // One slot gathers and at most two analyses are pending on a serial queue, so the slot's last
    // user has finished.
    std::shared_ptr<AudioPcmBuffer> slot = bufferPool[size_t(bufferPoolWriteIndex)];
    bufferPoolWriteIndex = (bufferPoolWriteIndex + 1) % poolSize;
    return slot;
}

void SoundAnalysisPushState::decrementPendingAnalyzeCountIfCurrent(quint64 ofGeneration)
{
    // Takes the lock itself, so the caller must not hold it.
    QMutexLocker locker(&lock);
    if (ofGeneration == generation)
        pendingAnalyzeCount = std::max(pendingAnalyzeCount - 1, 0);
}
