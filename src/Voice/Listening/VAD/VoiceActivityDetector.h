// A streaming voice-activity detector: 4096-sample chunks of 16 kHz mono in, the chunk's speech
// probability, the in-speech flag and at most one speech start or end out; what it remembers
// between chunks travels in a stream state its caller keeps.
#pragma once

#include "Core/Outcome.h"
#include "Platform/Onnx/SileroModel.h"
#include "Voice/Listening/VAD/VoiceActivityEvent.h"

#include <QString>

#include <deque>
#include <optional>
#include <span>

class SettingsStore;

// How speech is cut into segments; every length is in seconds.
struct VoiceSegmentation {
    double minSpeechDuration = 0.1;
    double minSilenceDuration = 2.0;
    double maxSpeechDuration = 600;
    double speechPadding = 0.1;
    double silenceThresholdForSplit = 0.3;
    std::optional<float> negativeThreshold;
    float negativeThresholdOffset = 0.1f;
    double minSilenceAtMaxSpeech = 0.098;
    bool useMaxPossibleSilenceAtMaxSpeech = true;

    // Built afresh for every chunk, so a changed silence pause applies to the next one.
    [[nodiscard]] static VoiceSegmentation fromSettings(const SettingsStore &settings);
};

struct VoiceStreamState {
    SileroModel::State model;
    bool isSpeechActive = false;
    // Samples of the stream seen so far.
    qint64 position = 0;
    // Where voiced frames began while not yet long enough to count as speech.
    std::optional<qint64> candidateStart;
    qint64 speechStart = 0;
    // Where the current quiet stretch inside speech began.
    std::optional<qint64> silenceStart;
    // The longest quiet stretch inside the current speech, for a cut at the maximum length.
    std::optional<qint64> longestSilenceStart;
    qint64 longestSilenceLength = 0;
    // Events beyond the one a chunk reports wait for the next chunk.
    std::deque<VoiceActivityEvent> pending;
};

struct VoiceChunkResult {
    VoiceStreamState state;
    std::optional<VoiceActivityEvent> event;
    float probability = 0;
};

class VoiceActivityDetector
{
public:
    static constexpr int chunkSamples = 4096;

    virtual ~VoiceActivityDetector() = default;

    // The threshold the detector was created with (0…1).
    [[nodiscard]] virtual float defaultThreshold() const = 0;
    // Not reentrant: one chunk at a time.
    [[nodiscard]] virtual Outcome<VoiceChunkResult, QString> process(std::span<const float> chunk, const VoiceStreamState &state,
                                                                      const VoiceSegmentation &segmentation) = 0;

protected:
    VoiceActivityDetector() = default;
    VoiceActivityDetector(const VoiceActivityDetector &) = default;
    VoiceActivityDetector &operator=(const VoiceActivityDetector &) = default;
};
