// The speech figures of one finished recording: its levels, scanned from the WAV in bounded
// chunks, and the sound classifier's speech confidence over its time window.
#pragma once

#include <QString>

#include <optional>

struct CaptureAudioAnalysis {
    static constexpr qint64 chunkFrames = 4096;

    std::optional<int> sampleRate;
    bool containsLikelySpeech = false;
    bool containsNonTrivialSpeech = false;
    float peakLevel = 0;
    qint64 voicedFrameCount = 0;
    qint64 meterFrameCount = 0;
    float speechConfidenceMean = 0;
    float speechConfidenceMin = 0;
    int speechClassifierTickCount = 0;
    bool speechClassifierListened = false;

    // Any thread; touches only the file. Chunks at or above `voicedFloorDb` count as voiced. A
    // file that cannot be opened gives the empty analysis; a read error ends the scan with what
    // was counted so far.
    [[nodiscard]] static CaptureAudioAnalysis analyze(const QString &path, float voicedFloorDb);
    // At least 4 metered chunks with a peak above 0.05.
    [[nodiscard]] static bool likelySpeech(qint64 meterCount, float peak) { return meterCount >= 4 && peak > 0.05f; }
    // At least 3 voiced chunks with a peak above 0.1.
    [[nodiscard]] static bool nonTrivialSpeech(qint64 voicedCount, float peak) { return voicedCount >= 3 && peak > 0.1f; }
};
