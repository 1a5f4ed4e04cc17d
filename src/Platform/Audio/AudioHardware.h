// The sound server's devices as the audio side reads them: property reads answered from a cache the
// server's change events keep current, listeners on the system object and on one device's
// properties, and device capture procedures.
#pragma once

#include "Platform/Audio/AudioTypes.h"

#include <QObject>

#include <algorithm>
#include <functional>
#include <optional>

// What an input does to the voice before a client hears it: a filter source in front of a
// microphone that cancels echo or suppresses noise, or nothing of the kind.
enum class InputProcessing {
    none,
    echoCancellation,
    noiseSuppression,
};

// One cycle of captured audio: interleaved 32-bit float samples.
struct AudioInputCycle {
    const float *samples = nullptr;
    quint32 frames = 0;
    quint32 channels = 0;
};

class AudioHardware : public QObject
{
    Q_OBJECT

public:
    using ListenerID = quint64;
    using CaptureProcID = quint64;
    using CaptureBlock = std::function<void(const AudioInputCycle &)>;

    ~AudioHardware() override = default;

    // Synchronous reads; any thread. They never wait for the server: an empty answer means the
    // property cannot be read now (no such device, or the server is not reachable).
    [[nodiscard]] virtual std::optional<QList<AudioDeviceID>> deviceIDs() const = 0;
    [[nodiscard]] virtual std::optional<AudioDeviceID> defaultInputDevice() const = 0;
    [[nodiscard]] virtual std::optional<AudioDeviceID> defaultOutputDevice() const = 0;
    [[nodiscard]] virtual std::optional<QString> deviceUID(AudioDeviceID id) const = 0;
    [[nodiscard]] virtual std::optional<QString> deviceName(AudioDeviceID id) const = 0;
    [[nodiscard]] virtual std::optional<quint32> transportType(AudioDeviceID id) const = 0;
    [[nodiscard]] virtual std::optional<double> nominalSampleRate(AudioDeviceID id) const = 0;
    // The buffers of the device's layout on one side; an empty list when it has none.
    [[nodiscard]] virtual std::optional<QList<AudioStreamBuffer>> streamConfiguration(AudioDeviceID id,
                                                                                      AudioScope scope) const = 0;
    [[nodiscard]] virtual std::optional<quint32> dataSource(AudioDeviceID id, AudioScope scope) const = 0;
    [[nodiscard]] virtual bool hasVolume(AudioDeviceID id, AudioScope scope, int element) const = 0;
    [[nodiscard]] virtual std::optional<float> volumeScalar(AudioDeviceID id, AudioScope scope, int element) const = 0;
    [[nodiscard]] virtual BluetoothProfile bluetoothProfile(AudioDeviceID id) const = 0;
    // Whether a capture source that is not a monitor of an output exists; empty while the server
    // is not reachable.
    [[nodiscard]] virtual std::optional<bool> hasCaptureSource() const = 0;
    [[nodiscard]] virtual AudioServerState serverState() const = 0;

    // The device's stream format as the server reports it now. May block until the server answers
    // (at most `timeoutMs`): never call it on the GUI thread.
    [[nodiscard]] virtual std::optional<AudioStreamFormat> readStreamFormat(AudioDeviceID id, AudioScope scope,
                                                                            int timeoutMs) = 0;

    // Asks the server for every device afresh, without waiting; listeners fire for what changed.
    virtual void resync() = 0;

    // Writes; any thread; they return without waiting for the server's answer.
    virtual AudioStatus setDefaultOutputDevice(AudioDeviceID id) = 0;
    virtual AudioStatus setBluetoothProfile(AudioDeviceID id, BluetoothProfile profile) = 0;
    // Every channel of the device's side to `scalar` of full volume (clamped to 0...1); reads
    // answer the written value at once.
    virtual AudioStatus setVolumeScalar(AudioDeviceID id, AudioScope scope, float scalar) = 0;
    virtual AudioStatus setMuted(AudioDeviceID id, AudioScope scope, bool muted) = 0;
    // Whether the device's side is muted; none for an unknown device.
    [[nodiscard]] virtual std::optional<bool> isMuted(AudioDeviceID id, AudioScope scope) const = 0;

    // `listener` runs on the thread of `context` after the property changed; removal takes the id.
    virtual ListenerID addListener(AudioHardwareProperty property, QObject *context, std::function<void()> listener) = 0;
    virtual void removeListener(ListenerID id) = 0;

    // Device capture: `block` runs on the server's own thread once per cycle and must not wait.
    virtual std::optional<CaptureProcID> createCaptureProc(AudioDeviceID device, CaptureBlock block) = 0;
    virtual AudioStatus startCapture(CaptureProcID proc) = 0;
    virtual AudioStatus stopCapture(CaptureProcID proc) = 0;
    virtual void destroyCaptureProc(CaptureProcID proc) = 0;
    // How much audio each cycle of the capture carries, from its next cycle on (20 ms unless set);
    // a layer that cannot choose keeps its own.
    virtual void setCaptureCycle(CaptureProcID proc, int milliseconds)
    {
        Q_UNUSED(proc);
        Q_UNUSED(milliseconds);
    }

    // The input device on the same hardware as the output device `output` (a headset's microphone
    // beside its speakers): the device itself when it also has input streams; none when no input
    // shares its hardware.
    [[nodiscard]] virtual std::optional<AudioDeviceID> inputSideOfOutput(AudioDeviceID output) const
    {
        const auto layout = streamConfiguration(output, AudioScope::input);
        const bool hasInput = layout && std::any_of(layout->cbegin(), layout->cend(), [](const AudioStreamBuffer &buffer) {
            return buffer.channels > 0;
        });
        return hasInput ? std::optional(output) : std::nullopt;
    }

    // Observes one property of one device: `listener` runs on the thread of `context` after the
    // property's value changed on a device that is still there (a device that leaves is news for
    // the device-list listeners). None when the property cannot be observed; removeListener()
    // takes the id back.
    virtual std::optional<ListenerID> addDeviceListener(AudioDeviceID device, AudioDeviceProperty property,
                                                        AudioScope scope, QObject *context,
                                                        std::function<void()> listener)
    {
        Q_UNUSED(device)
        Q_UNUSED(property)
        Q_UNUSED(scope)
        Q_UNUSED(context)
        Q_UNUSED(listener)
        return std::nullopt;
    }

    // Whether the device processes the voice of a microphone behind it; none for plain devices and
    // when it cannot be told. A cache read, like the others.
    [[nodiscard]] virtual InputProcessing inputProcessing(AudioDeviceID device) const
    {
        Q_UNUSED(device)
        return InputProcessing::none;
    }

    // Whether any program is playing to an output: a playback stream that is not paused. None
    // while the server is not reachable or its streams could not be read. A cache read, like the
    // others.
    [[nodiscard]] virtual std::optional<bool> hasRunningOutput() const { return std::nullopt; }

protected:
    explicit AudioHardware(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};
