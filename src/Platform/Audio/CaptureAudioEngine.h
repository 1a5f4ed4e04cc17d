// An audio engine over the hardware layer's capture procedures: its input node records from one
// device (or the default input) and hands each cycle to the tap as a float buffer. With an echo
// canceller, voice processing records the echo-cancelled source over that input instead.
#pragma once

#include "Platform/Audio/AudioEngine.h"
#include "Platform/Audio/AudioHardware.h"
#include "Platform/Audio/EchoCanceller.h"

#include <QMutex>

#include <atomic>

class CaptureLatencyDemand;

class CaptureAudioEngine final : public AudioEngine, private AudioInputNode
{
    Q_OBJECT

public:
    // How long an echo-cancelled source is given to show up among the devices.
    static constexpr int echoSourceWaitMs = 2000;

    explicit CaptureAudioEngine(AudioHardware &hardware, QObject *parent = nullptr);
    // Voice processing goes through `echoCanceller`, which must outlive the engine.
    CaptureAudioEngine(AudioHardware &hardware, EchoCanceller &echoCanceller, QObject *parent = nullptr);
    ~CaptureAudioEngine() override;
    // The capture's cycle follows `demand` (which outlives the engine) instead of staying short.
    void followLatencyDemand(CaptureLatencyDemand &demand);

    [[nodiscard]] AudioInputNode &inputNode() override { return *this; }
    void prepare() override;
    AudioStatus start() override;
    AudioStatus stop() override;
    void reset() override;
    [[nodiscard]] bool isRunning() const override { return m_proc.has_value(); }

private:
    // AudioInputNode
    [[nodiscard]] bool hasAudioUnit() const override { return true; }
    AudioStatus setCurrentDevice(AudioDeviceID device) override;
    [[nodiscard]] AudioDeviceID currentDevice() const override { return m_device; }
    [[nodiscard]] AudioFormat outputFormat(int bus) const override;
    void installTap(int bus, quint32 bufferFrames, const AudioFormat &format, TapBlock block) override;
    void removeTap(int bus) override;
    AudioStatus setVoiceProcessingEnabled(bool enabled) override;
    [[nodiscard]] bool isVoiceProcessingEnabled() const override { return m_echoSource.has_value(); }

    [[nodiscard]] AudioDeviceID resolvedDevice() const;
    // The device captured from: the echo-cancelled source while voice processing is on.
    [[nodiscard]] AudioDeviceID captureDevice() const;
    [[nodiscard]] std::optional<AudioDeviceID> waitForDevice(const QString &uid) const;
    void releaseEchoSource();
    void deliver(const AudioInputCycle &cycle);
    void checkTopology();

    AudioHardware &m_hardware;
    EchoCanceller *m_echoCanceller = nullptr;
    std::optional<EchoCanceller::Source> m_echoSource;
    AudioDeviceID m_echoDevice = 0;
    AudioDeviceID m_device = 0;
    AudioDeviceID m_runningDevice = 0;
    // The input the capture follows (the echo-cancelled source's master while voice processing).
    AudioDeviceID m_followedDevice = 0;
    std::optional<AudioHardware::CaptureProcID> m_proc;
    CaptureLatencyDemand *m_latencyDemand = nullptr;
    QList<AudioHardware::ListenerID> m_listeners;
    QMutex m_tapLock;
    TapBlock m_tap;
    std::atomic<qint64> m_sampleTime{0};
};

class CaptureAudioEngineFactory final : public AudioEngineFactory
{
public:
    // Engines without voice processing, or with it through `echoCanceller`; with a `latencyDemand`,
    // their capture cycles follow it.
    explicit CaptureAudioEngineFactory(AudioHardware &hardware, EchoCanceller *echoCanceller = nullptr,
                                       CaptureLatencyDemand *latencyDemand = nullptr)
        : m_hardware(hardware)
        , m_echoCanceller(echoCanceller)
        , m_latencyDemand(latencyDemand)
    {
    }
    [[nodiscard]] std::unique_ptr<AudioEngine> createEngine() override
    {
        auto engine = m_echoCanceller ? std::make_unique<CaptureAudioEngine>(m_hardware, *m_echoCanceller)
                                      : std::make_unique<CaptureAudioEngine>(m_hardware);
        if (m_latencyDemand)
            engine->followLatencyDemand(*m_latencyDemand);
        return engine;
    }

private:
    AudioHardware &m_hardware;
    EchoCanceller *m_echoCanceller;
    CaptureLatencyDemand *m_latencyDemand;
};
