/*
 * Scans a recorded file in blocks of chunkFrames, measures the loudness of each, and derives two
 * speech verdicts from the block counts and the loudest level.
 */
#include "Voice/Input/Capture/CaptureAudioAnalysis.h"

#include "Platform/AudioFiles/AudioFileReader.h"
#include "Voice/Input/Recording/AudioRecorderService.h"

#include <algorithm>
#include <cmath>
#include <vector>

CaptureAudioAnalysis CaptureAudioAnalysis::analyze(const QString &path, float voicedFloorDb)
{
    CaptureAudioAnalysis analysis;
    const auto header = AudioFileReader::info(path);
    // An unreadable header gives the default analysis, with no blocks counted.
    if (!header)
        return analysis;
    analysis.sampleRate = int(std::lround(header.value().sampleRate));

    std::vector<float> mono;
    // The reader ends by itself when a read delivers nothing, so a file whose header promises
    // more frames than it holds cannot make the scan spin.
    const auto scanned = AudioFileReader::readChunks(
        path, chunkFrames, [&](std::span<const float> interleaved, int channels, double) {
            if (interleaved.empty() || channels < 1)
                return;
            std::span<const float> samples = interleaved;
            if (channels > 1) {
                AudioBuffer::mixToMono(interleaved, channels, mono);
                samples = mono;
            }
            // One RMS value per block, so peakLevel is the loudest block's level, not the highest
            // single sample, and the "frame" counts are counts of blocks.
            const float powerDb = AudioRecorderService::computeRMSdB(samples);
            const float level = AudioRecorderService::normalisePower(powerDb);
            ++analysis.meterFrameCount;
            analysis.peakLevel = std::max(analysis.peakLevel, level);
            // The floor is inclusive: a block exactly at voicedFloorDb counts as voiced.
            if (powerDb >= voicedFloorDb)
                ++analysis.voicedFrameCount;
        });
    // The read's result is not consulted; after an error part-way, the verdicts rest on the blocks
    // measured so far.
    Q_UNUSED(scanned);
    analysis.containsLikelySpeech = likelySpeech(analysis.meterFrameCount, analysis.peakLevel);
    analysis.containsNonTrivialSpeech = nonTrivialSpeech(analysis.voicedFrameCount, analysis.peakLevel);
    return analysis;
}
