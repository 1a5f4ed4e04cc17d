/*
 * Cuts a recording down to its spoken part before features are computed. The stretch from the
 * first to the last loud frame is kept with a margin on both sides, pauses inside it included.
 * When no useful stretch is found, the capped start of the recording is used instead.
 */
#include "Voice/Listening/Speaker/SpeakerFeatures.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr size_t windowFrameLength = 320; // 20 ms
constexpr size_t windowFrameStep = 160; // 10 ms
constexpr size_t windowMargin = 1600; // 100 ms each side
constexpr size_t shortestVoicedSpan = 8000; // 0.5 s
constexpr float silentPeak = 0.0005f;

std::vector<float> firstFourSeconds(const std::vector<float> &samples)
{
    const size_t count = std::min(samples.size(), size_t(SpeakerFeatures::featureSampleCap));
    return {samples.begin(), samples.begin() + qsizetype(count)};
}
}

std::vector<float> SpeakerFeatures::trimToVoicedWindow(const std::vector<float> &samples)
{
    const size_t count = samples.size();
    if (count <= windowFrameLength)
        return samples;
    std::vector<std::pair<size_t, float>> frames;
    float peak = 0;
    for (size_t start = 0; start + windowFrameLength <= count; start += windowFrameStep) {
        double squares = 0;
        for (size_t i = start; i < start + windowFrameLength; ++i)
            squares += double(samples[i]) * samples[i];
        const float rms = float(std::sqrt(squares / windowFrameLength));
        frames.emplace_back(start, rms);
        peak = std::max(peak, rms);
    }
    // Peaks up to this level count as silence, with nothing to trim towards.
    if (peak <= silentPeak)
        return firstFourSeconds(samples);
    // A peak of 0.2 gives a threshold of 0.02, while a peak of 0.01 is held at 0.0025. A peak
    // below 0.0025 leaves no loud frame, which the check on `first` catches before either iterator
    // is used.
    const float threshold = std::max(0.1f * peak, 0.0025f);
    const auto loud = [threshold](const auto &frame) { return frame.second >= threshold; };
    const auto first = std::find_if(frames.begin(), frames.end(), loud);
    const auto last = std::find_if(frames.rbegin(), frames.rend(), loud);
    if (first == frames.end())
        return firstFourSeconds(samples);
    // Tested before subtracting because size_t would wrap. Loud frames starting at 4000 and 20000
    // give the range 2400 to 21920.
    const size_t begin = first->first > windowMargin ? first->first - windowMargin : 0;
    const size_t end = std::min(last->first + windowFrameLength + windowMargin, count);
    if (end <= begin)
        return samples;
    if (end - begin < shortestVoicedSpan)
        return firstFourSeconds(samples);
    return {samples.begin() + qsizetype(begin), samples.begin() + qsizetype(end)};
}

std::vector<float> SpeakerFeatures::prepareSpeakerSamples(const std::vector<float> &samples)
{
    if (samples.empty())
        return samples;
    // The trimmed window may exceed the cap, so its beginning is what survives.
    std::vector<float> window = trimToVoicedWindow(samples);
    if (window.size() > size_t(featureSampleCap))
        window.resize(size_t(featureSampleCap));
    return window;
}
