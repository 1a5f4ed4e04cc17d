// A hardware layer driven by the test: devices, defaults and failures set one by one, listeners
// fired event by event, capture cycles pushed buffer by buffer.
#pragma once

#include "Platform/Audio/AudioHardware.h"

#include <QHash>
#include <QMap>
#include <QMutex>
#include <QRecursiveMutex>
#include <QPointer>
#include <QSet>
#include <QWaitCondition>

#include <map>

class ScriptedAudioHardware final : public AudioHardware
{
    Q_OBJECT

public:
    struct Device {
        Device(QString uid = {}, QString name = {}, quint32 transport = AudioTransport::builtIn, double rate = 48000,
               quint32 inputChannels = 1, quint32 outputChannels = 0)
            : uid(std::move(uid))
            , name(std::move(name))
            , transport(transport)
            , rate(rate)
            , inputChannels(inputChannels)
            , outputChannels(outputChannels)
        {
        }

        QString uid;
        QString name;
        quint32 transport = AudioTransport::builtIn;
        double rate = 48000;
        quint32 inputChannels = 1;
        quint32 outputChannels = 0;
        std::optional<quint32> dataSource;
        std::optional<float> volume;
        bool muted = false;
        BluetoothProfile profile = BluetoothProfile::none;
        // An echo-cancelling or noise-suppressing filter in front of a microphone.
        InputProcessing processing = InputProcessing::none;
        // Reads that fail for this device.
        bool uidUnreadable = false;
        bool nameUnreadable = false;
        bool transportUnreadable = false;
        bool rateUnreadable = false;
    };

    explicit ScriptedAudioHardware(QObject *parent = nullptr);

    // Adds a device and returns its id; ids are handed out in order from 100.
    AudioDeviceID addDevice(const Device &device);
    void removeDevice(AudioDeviceID id);
    void updateDevice(AudioDeviceID id, const std::function<void(Device &)> &change);
    [[nodiscard]] Device device(AudioDeviceID id) const;
    // 0 (or a missing device) makes the read fail.
    void setDefaultInput(AudioDeviceID id);
    void setDefaultOutput(AudioDeviceID id);
    void setDeviceListUnreadable(bool unreadable);
    // The connection's state as the server left it; anything but ready empties the capture answer.
    // None returns to the state the device list implies.
    void setServerState(std::optional<AudioServerState> state);

    // Fires every listener of `property` (queued to their contexts), as a server event would.
    void fire(AudioHardwareProperty property);
    // Device list, default input and default output listeners at once: one hot-plug.
    void fireTopology();

    // Stream format reads: answer with `format`, or block until released (a hung device).
    void setStreamFormat(AudioDeviceID id, std::optional<AudioStreamFormat> format);
    void setStreamFormatHangs(bool hangs);
    [[nodiscard]] int streamFormatReads() const;

    // Hands one cycle to every started capture procedure of `device`, on the caller's thread.
    void pushCycle(AudioDeviceID device, const QList<float> &interleaved, quint32 channels);
    [[nodiscard]] int startedCaptures(AudioDeviceID device) const;
    [[nodiscard]] int resyncCount() const { return m_resyncs; }
    [[nodiscard]] QList<AudioDeviceID> defaultOutputWrites() const { return m_defaultOutputWrites; }
    // Card profile switches: refused with this status while set (a headset that will not leave
    // hands-free mode), and how many were asked for.
    void refuseProfileSwitches(std::optional<AudioStatus> status) { m_profileRefusal = std::move(status); }
    [[nodiscard]] int profileSwitches() const { return m_profileSwitches; }
    // Capture starts: refused with this status while set (a device that will not start).
    void refuseCaptureStarts(std::optional<AudioStatus> status);
    // The same for one device only (the others start).
    void refuseCaptureStartsOn(AudioDeviceID device, std::optional<AudioStatus> status);
    // Capture procedures created and not yet destroyed, started or not.
    [[nodiscard]] int captureProcs() const;

    // Fires the listeners of one property of one device (queued to their contexts), as the
    // server announces a change of it; `fireDevice` fires every property listener of the device.
    void fireDeviceProperty(AudioDeviceID device, AudioDeviceProperty property, AudioScope scope);
    void fireDevice(AudioDeviceID device);
    // Property listeners on `device` now, one per observed property.
    [[nodiscard]] int deviceListeners(AudioDeviceID device) const;
    // The playback streams of programs, each paused or not; none makes the read fail. Announced to
    // the listeners of the running output, as the server announces stream changes.
    void setPlaybackStreams(std::optional<QList<bool>> paused);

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
    // Ready unless the device list is unreadable (then: still connecting) or a state was set.
    [[nodiscard]] AudioServerState serverState() const override;
    [[nodiscard]] std::optional<AudioStreamFormat> readStreamFormat(AudioDeviceID id, AudioScope scope,
                                                                    int timeoutMs) override;
    void resync() override { ++m_resyncs; }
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
    void destroyCaptureProc(CaptureProcID proc) override;
    std::optional<ListenerID> addDeviceListener(AudioDeviceID device, AudioDeviceProperty property, AudioScope scope,
                                                QObject *context, std::function<void()> listener) override;
    [[nodiscard]] InputProcessing inputProcessing(AudioDeviceID device) const override;
    [[nodiscard]] std::optional<bool> hasRunningOutput() const override;

private:
    struct Listener {
        AudioHardwareProperty property;
        bool hasContext;
        QPointer<QObject> context;
        std::function<void()> callback;
        // Set for a listener on one device's property.
        std::optional<AudioDeviceID> device;
        AudioDeviceProperty deviceProperty = AudioDeviceProperty::nominalSampleRate;
        AudioScope scope = AudioScope::global;
    };
    struct Proc {
        AudioDeviceID device;
        CaptureBlock block;
        bool started = false;
    };

    [[nodiscard]] const Device *find(AudioDeviceID id) const;
    // Queues every listener `matches` picks to its context.
    void fireWhere(const std::function<bool(const Listener &)> &matches);
    AudioStatus setStarted(CaptureProcID proc, bool started);

    mutable QMutex m_lock;
    // Held while cycles are delivered and while a capture is destroyed, as the sound server's
    // loop lock is: once destroyCaptureProc returns, no callback of that capture still runs.
    // Recursive, since a callback may stop its own capture.
    QRecursiveMutex m_delivering;
    QWaitCondition m_released;
    QList<AudioDeviceID> m_order;
    QMap<AudioDeviceID, Device> m_devices;
    AudioDeviceID m_nextID = 100;
    AudioDeviceID m_defaultInput = 0;
    AudioDeviceID m_defaultOutput = 0;
    bool m_listUnreadable = false;
    std::optional<AudioServerState> m_serverState;
    QMap<AudioDeviceID, std::optional<AudioStreamFormat>> m_formats;
    bool m_formatHangs = false;
    int m_formatReads = 0;
    int m_resyncs = 0;
    QList<AudioDeviceID> m_defaultOutputWrites;
    std::optional<AudioStatus> m_profileRefusal;
    int m_profileSwitches = 0;
    std::optional<AudioStatus> m_captureRefusal;
    QHash<AudioDeviceID, AudioStatus> m_deviceCaptureRefusals;
    std::map<ListenerID, Listener> m_listeners;
    ListenerID m_nextListener = 1;
    std::map<CaptureProcID, Proc> m_procs;
    CaptureProcID m_nextProc = 1;
    std::optional<QList<bool>> m_playbackPaused = QList<bool>();
};
