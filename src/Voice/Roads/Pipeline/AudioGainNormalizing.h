// The loudness normaliser as the capture checks use it: the speech level of a recording, in
// memory for short clips or as a gained copy on disk for long ones, computed off the main thread.
#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QUrl>

#include <optional>

struct NormalizedAudio {
    // The gained copy on disk; empty for an in-memory result.
    QUrl url;
    // The (possibly gained) mono samples of an in-memory result.
    QList<float> samples;
    double sampleRate = 0;
    double gain = 1;
    // Speech-band RMS of the input in dBFS; silence reads -120.
    double inputSpeechRmsDb = -120;
};

class AudioGainNormalizing
{
public:
    virtual ~AudioGainNormalizing() = default;

    // None when the file cannot be read.
    virtual QCoro::Task<std::optional<NormalizedAudio>> normalizeInMemoryOffMain(QUrl audioURL) = 0;
    // None when the clip needs no gain (or holds no speech); otherwise a new file beside the input.
    virtual QCoro::Task<std::optional<NormalizedAudio>> normalizedCopyIfNeededOffMain(QUrl audioURL) = 0;

protected:
    AudioGainNormalizing() = default;
    AudioGainNormalizing(const AudioGainNormalizing &) = default;
    AudioGainNormalizing &operator=(const AudioGainNormalizing &) = default;
};
