// The hardware layer over the PulseAudio client API (also served by PipeWire): one connection on a
// threaded main loop, a device cache that the server's change events keep current, and record
// streams for capture procedures. Reads never wait for the server.
#pragma once

#include "Platform/Audio/AudioHardware.h"

#include <memory>

class PulseAudioHardware final : public AudioHardware
{
    Q_OBJECT

public:
    // `server` is a server address ("unix:/run/…/native"); empty means the session's own server.
    // Connects in the background and reconnects after the server goes away.
    explicit PulseAudioHardware(const QString &server = {}, QObject *parent = nullptr);
    ~PulseAudioHardware() override;

    // Whether the connection is up and the cache has been filled at least once since.
    [[nodiscard]] bool isReady() const;

    [[nodiscard]] std::optional<QList<AudioDeviceID>> deviceIDs() const override;
    [[nodiscard]] std::optional<AudioDeviceID> defaultInputDevice() const override;
    [[nodiscard]] std::optional<AudioDeviceID> defaultOutputDevice() const override;
    [[nodiscard]] std::optional<QString> deviceUID(AudioDeviceID id) const override;
    [[nodiscard]] std::optional<QString> deviceName(AudioDeviceID id) const override;
    [[nodiscard]] std::optional<quint32> transportType(AudioDeviceID id) const override;
    [[nodiscard]] std::optional<double> nominalSampleRate(AudioDeviceID id) const override;
    [[nodiscard]] std::optional<QList<AudioStreamBuffer>> streamConfiguration(AudioDeviceID id,
                                                                              AudioScope scope) const override;
    [[nodiscard]] std::optional<quint32> dataSource(AudioDeviceID id, AudioScope scope) const override;
    [[nodiscard]] bool hasVolume(AudioDeviceID id, AudioScope scope, int element) const override;
    [[nodiscard]] std::optional<float> volumeScalar(AudioDeviceID id, AudioScope scope, int element) const override;
    [[nodiscard]] BluetoothProfile bluetoothProfile(AudioDeviceID id) const override;
    [[nodiscard]] std::optional<bool> hasCaptureSource() const override;
    [[nodiscard]] AudioServerState serverState() const override;
    [[nodiscard]] std::optional<AudioStreamFormat> readStreamFormat(AudioDeviceID id, AudioScope scope,
                                                                    int timeoutMs) override;
    void resync() override;
    AudioStatus setDefaultOutputDevice(AudioDeviceID id) override;
    AudioStatus setBluetoothProfile(AudioDeviceID id, BluetoothProfile profile) override;
    AudioStatus setVolumeScalar(AudioDeviceID id, AudioScope scope, float scalar) override;
    AudioStatus setMuted(AudioDeviceID id, AudioScope scope, bool muted) override;
    [[nodiscard]] std::optional<bool> isMuted(AudioDeviceID id, AudioScope scope) const override;
    ListenerID addListener(AudioHardwareProperty property, QObject *context, std::function<void()> listener) override;
    void removeListener(ListenerID id) override;
    std::optional<CaptureProcID> createCaptureProc(AudioDeviceID device, CaptureBlock block) override;
    AudioStatus startCapture(CaptureProcID proc) override;
    AudioStatus stopCapture(CaptureProcID proc) override;
    void setCaptureCycle(CaptureProcID proc, int milliseconds) override;
    void destroyCaptureProc(CaptureProcID proc) override;
    // A sink's input side is the capture source of the same card (a headset's microphone).
    [[nodiscard]] std::optional<AudioDeviceID> inputSideOfOutput(AudioDeviceID output) const override;
    std::optional<ListenerID> addDeviceListener(AudioDeviceID device, AudioDeviceProperty property, AudioScope scope,
                                                QObject *context, std::function<void()> listener) override;
    // Echo-cancel sources of the server (or PipeWire) and the usual noise-suppressing sources.
    [[nodiscard]] InputProcessing inputProcessing(AudioDeviceID device) const override;
    // A playback stream to any sink that is not corked.
    [[nodiscard]] std::optional<bool> hasRunningOutput() const override;

Q_SIGNALS:
    // The cache was filled afresh (after connecting, or after a change the server announced).
    void cacheUpdated();
    void readyChanged(bool ready);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
