// An audio engine over the hardware layer's capture procedures: its input node records from one
// device (or the default input) and hands each cycle to the tap as a float buffer.
#pragma once

#include "Platform/Audio/AudioEngine.h"
#include "Platform/Audio/AudioHardware.h"

#include <QMutex>

#include <atomic>

class CaptureAudioEngine final : public AudioEngine, private AudioInputNode
{
    Q_OBJECT

public:
    explicit CaptureAudioEngine(AudioHardware &hardware, QObject *parent = nullptr);
    ~CaptureAudioEngine() override;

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
    [[nodiscard]] bool isVoiceProcessingEnabled() const override { return false; }

    [[nodiscard]] AudioDeviceID resolvedDevice() const;
    void deliver(const AudioInputCycle &cycle);
    void checkTopology();

    AudioHardware &m_hardware;
    AudioDeviceID m_device = 0;
    AudioDeviceID m_runningDevice = 0;
    std::optional<AudioHardware::CaptureProcID> m_proc;
    QList<AudioHardware::ListenerID> m_listeners;
    QMutex m_tapLock;
    TapBlock m_tap;
    std::atomic<qint64> m_sampleTime{0};
};

class CaptureAudioEngineFactory final : public AudioEngineFactory
{
public:
    explicit CaptureAudioEngineFactory(AudioHardware &hardware)
        : m_hardware(hardware)
    {
    }
    [[nodiscard]] std::unique_ptr<AudioEngine> createEngine() override
    {
        return std::make_unique<CaptureAudioEngine>(m_hardware);
    }

private:
    AudioHardware &m_hardware;
};
