/*
 * Reads an audio file into 16 kHz mono floats, or resamples samples already in memory. decodePCM
 * takes the rate from the file's header, mixes each chunk down as it arrives, then converts the
 * whole mono buffer in one go. The two functions treat trouble differently: decodePCM returns an
 * error that carries the path, while resamplePCM hands the input back.
 */
#include "Voice/Shared/SpeakerAudioDecoding.h"

#include "Platform/AudioFiles/AudioBuffer.h"
#include "Platform/AudioFiles/AudioFileReader.h"
#include "Platform/AudioFiles/Resampler.h"

#include <cmath>
#include <limits>

namespace
{
constexpr qint64 readChunkFrames = 16384;
// Source frames kept beyond the cap, so the resampler's tail still has audio to work on.
constexpr qint64 capMarginFrames = 1024;

VerifierError decodeFailed(const QString &path)
{
    return VerifierError{VerifierError::Kind::audioDecodeFailed, path};
}
}

Outcome<std::vector<float>, VerifierError> SpeakerFeatures::decodePCM(const QString &audioFilePath,
                                                                      std::optional<int> maxOutputFrames)
{
    const auto header = AudioFileReader::info(audioFilePath);
    if (!header || header.value().sampleRate <= 0 || header.value().channels < 1)
        return decodeFailed(audioFilePath);
    const double sourceRate = header.value().sampleRate;
    qint64 keepFrames = std::numeric_limits<qint64>::max();
    // Rounded up so the cap does not fall short: 256000 output frames from a 48000 Hz file keep
    // 768000 + 1024 = 769024 source frames. The result is not trimmed afterwards, so it can run a
    // little past the cap.
    if (maxOutputFrames && *maxOutputFrames > 0)
        keepFrames = qint64(std::ceil(double(*maxOutputFrames) * sourceRate / sampleRate)) + capMarginFrames;

    std::vector<float> mono;
    const auto streamed = AudioFileReader::readChunks(
        audioFilePath, readChunkFrames, [&](std::span<const float> interleaved, int channels, double) {
            const qint64 room = keepFrames - qint64(mono.size());
            if (room <= 0)
                return;
            // Samples are interleaved, so dividing by the channel count gives frames, and the last
            // chunk kept is cut at a whole frame.
            const qint64 frames = std::min<qint64>(qint64(interleaved.size()) / channels, room);
            AudioBuffer::mixToMono(interleaved.first(size_t(frames * channels)), channels, mono);
        });
    if (!streamed)
        return decodeFailed(audioFilePath);
    if (sourceRate == sampleRate || mono.empty())
        return mono;
    auto converted = Resampler::convert(mono, sourceRate, sampleRate);
    if (!converted)
        return decodeFailed(audioFilePath);
    return std::move(*converted);
}

std::vector<float> SpeakerFeatures::resamplePCM(const std::vector<float> &samples, double fromRate, double toRate)
{
    if (fromRate <= 0 || toRate <= 0 || fromRate == toRate || samples.empty())
        return samples;
    auto converted = Resampler::convert(samples, fromRate, toRate);
    if (!converted || converted->empty())
        return samples;
    return std::move(*converted);
}
