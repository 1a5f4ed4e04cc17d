// Raises the loudness of a quiet recorded utterance: one gain from its speech level and peaks,
// applied to a new WAV beside the input or to the samples in memory. Never makes a recording
// quieter and never changes the input file.
#pragma once

#include "Platform/AudioFiles/AudioResult.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class AudioGainNormalizer
{
public:
    struct Result {
        QString url;
        float gain = 1;
        double gainDb = 0;
        double inputSpeechRmsDb = 0;
        double inputPeakDb = 0;
        double outputSpeechRmsDb = 0;
        double sampleRate = 0;
        qint64 sampleCount = 0;
    };

    struct InMemoryResult {
        std::vector<float> samples;
        double sampleRate = 0;
        qint64 sampleCount = 0;
        bool gainApplied = false;
        float gain = 1;
        double gainDb = 0;
        double inputPeakDb = 0;
        double inputSpeechRmsDb = 0;
        double outputSpeechRmsDb = 0;
    };

    // Whether the effective input device is a Bluetooth one (a headset's microphone is quieter,
    // so it may be raised further); asked at most once per call, and only of a non-silent recording.
    using BluetoothInputQuery = std::function<bool()>;

    static constexpr qint64 chunkFrames = 8192;
    static constexpr double speechWindowSeconds = 2.0;
    static constexpr double speechChunkFloor = 0.00178;
    static constexpr double silentPeak = 0.002;
    static constexpr double targetSpeechRms = 0.045;
    static constexpr double maxOutputPeak = 0.9;
    static constexpr double minUsefulGain = 1.18;
    static constexpr double maxGain = 4;
    static constexpr double maxBluetoothGain = 11;

    // The gained copy ("<name>.normalized.wav" beside the input), or nothing when no gain is
    // needed or possible; an error when the input cannot be read or the copy not written.
    [[nodiscard]] static AudioResult<std::optional<Result>> normalizedCopyIfNeeded(const QString &audioPath,
                                                                                   const BluetoothInputQuery &inputIsBluetooth);
    [[nodiscard]] static QCoro::Task<AudioResult<std::optional<Result>>>
    normalizedCopyIfNeededOffMain(QString audioPath, BluetoothInputQuery inputIsBluetooth);

    // The whole recording as mono samples, gained when the rule accepts a gain; nothing when the
    // file holds no samples or no sample rate.
    [[nodiscard]] static AudioResult<std::optional<InMemoryResult>> normalizeInMemorySync(const QString &audioPath,
                                                                                          const BluetoothInputQuery &inputIsBluetooth);
    [[nodiscard]] static QCoro::Task<AudioResult<std::optional<InMemoryResult>>>
    normalizeInMemoryOffMain(QString audioPath, BluetoothInputQuery inputIsBluetooth);

    // The copy's name: the input's last extension replaced ("1234.wav" → "1234.normalized.wav").
    [[nodiscard]] static QString outputPath(const QString &audioPath);
};
