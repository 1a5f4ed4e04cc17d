// The headset microphone during an utterance in wake-word mode: a second short-lived capture that
// claims the headset's microphone while the listener keeps capturing the built-in one, and whether
// the listener's capture has been promoted to the headset.
#pragma once

#include "Core/Clock.h"
#include "Core/EventKind.h"
#include "Platform/Audio/AudioTypes.h"

#include <QDateTime>
#include <QPointer>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class AudioInputDeviceService;
class AudioPcmBuffer;
class BuiltInMicCaptureService;
class SettingsStore;

class ScopedHeadsetProbe final
{
public:
    static constexpr float livePeak = 0.0056234f;
    static constexpr int promoteStreak = 3;
    static constexpr qint64 timeoutMs = 8000;
    static constexpr qint64 demoteSilenceMs = 2000;

    // What the probe asks of the listener that owns it.
    struct Host {
        // The listener listens through the hardware-layer capture.
        std::function<bool()> listensThroughHardwareLayer;
        std::function<bool()> isRecordingUtterance;
        // Moves the listener's capture to `device` at once.
        std::function<void(AudioDeviceID device, const QString &reason)> rebindCapture;
        // Switches the headset's card to its two-way profile, or back to stereo.
        std::function<void(AudioDeviceID device, const QString &reason)> claimHeadset;
        std::function<void(AudioDeviceID device, const QString &reason)> releaseHeadset;
        // The headset connected too recently to be claimed.
        std::function<bool(AudioDeviceID device)> inConnectQuarantine;
        std::function<void(EventKind kind, const QString &step, const QString &message, const QVariantMap &payload)> log;
    };

    // `capture` is the listener's hardware-layer capture and `makeProbe` makes the second one; the
    // probe does nothing without either. `context` ends the probe's timer and chunks when it goes.
    ScopedHeadsetProbe(Host host, AudioInputDeviceService &devices, BuiltInMicCaptureService *capture,
                       std::function<std::unique_ptr<BuiltInMicCaptureService>()> makeProbe, SettingsStore &settings,
                       Clock &clock, QObject *context);
    ~ScopedHeadsetProbe();

    ScopedHeadsetProbe(const ScopedHeadsetProbe &) = delete;
    ScopedHeadsetProbe &operator=(const ScopedHeadsetProbe &) = delete;

    // Wake-word mode with no pinned input while the output is a headset.
    [[nodiscard]] bool policyActive() const;
    [[nodiscard]] bool headsetLive() const { return m_headsetLive; }
    [[nodiscard]] bool isProbing() const { return m_probe != nullptr; }

    // An utterance capture began: the headset's microphone is probed when the policy applies.
    void startIfApplicable();
    // The probe ends; a headset the listener does not capture goes back to stereo.
    void stop(const QString &reason);
    // The hardware-layer source stopped: the probe ends and nothing stays promoted.
    void reset(const QString &reason);
    // It ended: the probe stops and a promoted headset goes back to stereo.
    void releaseAfterCapture();

    // A buffer of digital silence from the promoted headset during an utterance: 2 s of them demote it.
    void noteSilentFrame(const QDateTime &now);
    // A buffer that was not digital silence, or one the watch does not apply to.
    void forgetSilence() { m_silenceRunStartedAt.reset(); }

    [[nodiscard]] static float bufferPeak(const AudioPcmBuffer &buffer);

private:
    void onChunk(const AudioPcmBuffer &buffer, quint64 generation, AudioDeviceID device);
    void promote(AudioDeviceID target, quint64 generation);
    void demote(const QString &reason);
    void log(EventKind kind, const QString &step, const QString &message, const QVariantMap &payload = {});

    Host m_host;
    AudioInputDeviceService &m_devices;
    BuiltInMicCaptureService *m_capture;
    std::function<std::unique_ptr<BuiltInMicCaptureService>()> m_makeProbe;
    SettingsStore &m_settings;
    Clock &m_clock;
    QPointer<QObject> m_context;

    bool m_headsetLive = false;
    std::optional<QDateTime> m_silenceRunStartedAt;
    std::unique_ptr<BuiltInMicCaptureService> m_probe;
    AudioDeviceID m_probeDevice = 0;
    std::optional<Clock::TimerId> m_timeoutTimer;
    quint64 m_generation = 0;
    int m_liveStreak = 0;
};
