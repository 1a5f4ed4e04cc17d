// The speech gate of Bluetooth routes that runs without the sound classifier: a speech score from
// three cues of each buffer (energy above a floor it learns itself, a voice-like zero-crossing
// rate, a voice-like crest factor), smoothed from buffer to buffer, calibrated for 0.7 s after it
// starts and started over whenever the route it was calibrated for changes. A plain value: its
// owner keeps it on one thread.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <span>

// One buffer's score and the cues behind it.
struct LocalSpeechScore {
    // The smoothed score after this buffer, 0…1: the gate confidence.
    float score = 0;
    float rawScore = 0;
    float energyScore = 0;
    float zcrScore = 0;
    float crestScore = 0;
    // The floor the energy cue was measured against, dBFS.
    float noiseFloorDb = 0;
    float liftDb = 0;
    // Crossings per sample interval.
    float zeroCrossingRate = 0;
    float crestFactor = 0;
    // In the calibration window, or without usable audio.
    bool calibrating = false;
    bool awaitingUsableAudio = false;
};

class LocalBluetoothSpeechGate
{
public:
    static constexpr double calibrationSeconds = 0.7;
    static constexpr qint64 maxNoiseSamples = 10000;

    // What one buffer brings.
    struct Frame {
        std::span<const float> mono;
        // 20·log10 of the RMS floored at 0.000001.
        float db = -120;
        float rms = 0;
        float peak = 0;
        // The speech gate's own voiced floor in force for this buffer.
        float activeFloorDb = -42;
        QDateTime now;
    };
    // The route and gate facts the score is judged under.
    struct Context {
        QString routeSignature;
        // The Bluetooth speech threshold read now.
        float threshold = 0.55f;
        // The speech gate stands at voiced.
        bool gateVoiced = false;
    };

    // Scores one buffer. `previousSignature` receives the signature the gate forgot when this
    // buffer's route differs from the one it was calibrated for.
    LocalSpeechScore score(const Frame &frame, const Context &context, std::optional<QString> *previousSignature = nullptr);
    // Forgets everything learned: not started, no signature, no floor.
    void reset();
    // One floor update: it falls towards quieter buffers whatever `allowRise` says, and rises
    // (weight 0.08 for the first 39 updates, 0.012 after) only when allowed.
    void updateNoiseFloor(float db, bool allowRise);

    [[nodiscard]] const std::optional<QDateTime> &startedAt() const { return m_startedAt; }
    [[nodiscard]] const std::optional<QString> &routeSignature() const { return m_routeSignature; }
    [[nodiscard]] const std::optional<float> &noiseFloorDb() const { return m_noiseFloorDb; }
    [[nodiscard]] qint64 noiseSampleCount() const { return m_noiseSampleCount; }
    [[nodiscard]] float smoothedScore() const { return m_smoothedScore; }

    // Above -90 dBFS with a finite, positive RMS and peak.
    [[nodiscard]] static bool frameHasUsableSignal(float db, float rms, float peak);
    // Sign changes per sample interval; samples within ±0.0008 are skipped after the first.
    [[nodiscard]] static float zeroCrossingRate(std::span<const float> samples);
    // 1 from 0.0015 to 0.22, rising to it from 0 and falling to 0 at 0.34.
    [[nodiscard]] static float voiceLikeZeroCrossingScore(float rate);
    // 1 up to 18, falling to 0 at 32.
    [[nodiscard]] static float voiceLikeCrestScore(float crestFactor);
    [[nodiscard]] static float clamp01(float value);
    // Input UID, transport as a number (0 when unknown), rounded rate and channel count, joined by "|".
    [[nodiscard]] static QString makeRouteSignature(const QString &inputUID, std::optional<quint32> transport,
                                                    double sampleRate, int channels);

private:
    std::optional<QDateTime> m_startedAt;
    std::optional<QString> m_routeSignature;
    std::optional<float> m_noiseFloorDb;
    qint64 m_noiseSampleCount = 0;
    float m_smoothedScore = 0;
};
