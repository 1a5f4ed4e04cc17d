// Every buffer the ambient listener accepts, whatever its source: counted, handed to the classifier,
// published and recorded on the thread that delivered it; then measured on the listener's thread
// (level, the learned noise floor, the meter, the pre-roll ring) and judged by the speech gate.
#pragma once

#include "Voice/Listening/Ambient/SpeechGateLevels.h"

#include <QDateTime>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class AudioEngine;
class AudioInputDeviceService;
class AudioPcmBuffer;
class AudioTapGate;
class Clock;
class EventLog;
class MemoryDiagnostics;
class PulseSourceCapture;
class QObject;
class SoundClassifier;
class SpeechGateEvaluator;
class SpeechGateStateMachine;
class UtteranceCaptureRing;

class AmbientBufferIntake final
{
public:
    // What the intake asks of the listener that owns it.
    struct Host {
        // On the listener's thread: whether it still listens on the engine a tap buffer came from.
        std::function<bool(const AudioEngine *engine)> listensOnEngine;
        // Every accepted buffer, on the thread that delivered it.
        std::function<void(const AudioPcmBuffer &buffer)> bufferCaptured;
        // Every accepted buffer again, on the listener's thread and in capture order. A tap's
        // buffer crosses in the same hand-off as its samples for the gate, not in one of its own.
        std::function<void(const AudioPcmBuffer &buffer)> bufferArrived;
        // A frame reached the gate at `now`; whether it is the first of the run.
        std::function<bool(const QDateTime &now)> noteFrame;
        // The meter as published.
        std::function<float()> publishedLevel;
        std::function<void(float level, float dbfs, const QDateTime &now)> publishMeter;
    };

    // What the intake feeds and reads besides the listener. Each outlives it.
    struct Peers {
        SoundClassifier &classifier;
        MemoryDiagnostics &memory;
        // The liveness watchdog's note of a buffer; any thread.
        std::function<void()> noteBufferReceived;
        PulseSourceCapture &source;
        UtteranceCaptureRing &ring;
        SpeechGateEvaluator &gateEvaluator;
        SpeechGateStateMachine &gateStates;
        AudioInputDeviceService &devices;
        Clock &clock;
        EventLog &log;
    };

    // The tap's buffers are measured on the thread of `context`.
    AmbientBufferIntake(Host host, Peers peers, QObject *context);

    AmbientBufferIntake(const AmbientBufferIntake &) = delete;
    AmbientBufferIntake &operator=(const AmbientBufferIntake &) = delete;

    // A buffer of the own engine's tap, on the tap's thread; nothing of a closed gate's is taken.
    void takeTapBuffer(const AudioPcmBuffer &buffer, const std::shared_ptr<AudioTapGate> &gate,
                       const AudioEngine *engine);
    // A buffer of the bus or the source capture, on the listener's thread.
    void take(const AudioPcmBuffer &buffer);

    // Buffers taken so far; any thread.
    [[nodiscard]] quint64 sequence() const { return m_sequence.load(); }
    // Read by the capture threads for every buffer.
    void setSuspendSoundAnalysis(bool suspend) { m_suspendSoundAnalysis = suspend; }

    // The configured voiced floor and the room's learned noise.
    void setVoicedFloorDb(float db) { m_voicedFloorDb = db; }
    [[nodiscard]] float voicedFloorDb() const { return m_voicedFloorDb; }
    [[nodiscard]] float adaptiveNoiseFloorDb() const { return m_noiseFloorDb; }
    // The voiced floor in force: the configured one moved by the room's learned noise.
    [[nodiscard]] float effectiveVoicedFloorDb() const;
    // A new stream: the room is learned afresh.
    void resetNoiseFloor();

private:
    // The steps every accepted buffer takes on the thread that delivered it; its mono samples for
    // the gate, or none when it has no usable samples.
    std::optional<std::vector<float>> intake(const AudioPcmBuffer &buffer);
    void measure(std::span<const float> monoSamples);

    Host m_host;
    Peers m_peers;
    QObject *m_context;

    std::atomic<quint64> m_sequence{0};
    std::atomic<bool> m_suspendSoundAnalysis{false};
    QDateTime m_lastLevelPublishAt;
    float m_voicedFloorDb = -42;
    float m_noiseFloorDb = SpeechGateLevels::restingDbFS;
    int m_noiseSampleCount = 0;
};
