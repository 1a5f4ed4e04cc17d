// The device queries of the audio side: device lists, UIDs, names, transports, Bluetooth heuristics,
// the effective input and its fingerprint, the built-in devices, and the time of the last topology
// event. Every read answers from the hardware layer's cache; only the stream-format probe waits.
#pragma once

#include "Core/Setting.h"
#include "Platform/Audio/AudioHardware.h"
#include "Voice/Input/Devices/DeviceMode.h"
#include "Voice/Input/Devices/InputRouteFingerprint.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QMutex>

#include <atomic>
#include <optional>

class Clock;
class SettingsStore;

class AudioDeviceQueries
{
public:
    struct FormatTuple {
        double rate = 0;
        int channels = 0;
    };

    AudioDeviceQueries(AudioHardware &hardware, SettingsStore &settings, Clock &clock);

    [[nodiscard]] AudioHardware &hardware() const { return m_hardware; }

    [[nodiscard]] QList<AudioDeviceID> allAudioDeviceIDs() const;
    [[nodiscard]] QList<AudioDeviceID> allInputDeviceIDs() const;
    [[nodiscard]] bool isUserSelectableInputDevice(AudioDeviceID id) const;
    [[nodiscard]] std::optional<QString> deviceUID(AudioDeviceID id) const;
    [[nodiscard]] std::optional<QString> inputDeviceUID(AudioDeviceID id) const { return deviceUID(id); }
    [[nodiscard]] std::optional<QString> deviceName(AudioDeviceID id) const;
    [[nodiscard]] std::optional<quint32> deviceTransportType(AudioDeviceID id) const;
    [[nodiscard]] static bool isBluetoothTransport(quint32 transport);
    [[nodiscard]] std::optional<double> deviceNominalSampleRate(AudioDeviceID id) const;
    [[nodiscard]] bool deviceHasOutputChannels(AudioDeviceID id) const;
    [[nodiscard]] static bool stringLooksBluetooth(const QString &text);
    [[nodiscard]] bool deviceLooksBluetooth(AudioDeviceID id) const;
    [[nodiscard]] bool inputDeviceIDIsBluetooth(AudioDeviceID id) const { return deviceLooksBluetooth(id); }
    // "2:4096" per buffer, joined with ","; empty when the layout cannot be read.
    [[nodiscard]] QString deviceStreamConfigurationSignature(AudioDeviceID id, AudioScope scope) const;
    [[nodiscard]] std::optional<AudioDeviceID> systemDefaultInputDeviceID() const;
    [[nodiscard]] std::optional<AudioDeviceID> systemDefaultOutputDeviceID() const;

    // Never empty: the selection when present, else the default input's UID, else "default".
    [[nodiscard]] QString effectiveCurrentUID() const;
    [[nodiscard]] bool effectiveCurrentInputIsBluetooth() const;
    [[nodiscard]] QString effectiveCurrentOutputUID() const;
    [[nodiscard]] bool effectiveCurrentOutputIsBluetooth() const;
    [[nodiscard]] bool effectiveCurrentRouteUsesBluetooth() const;
    [[nodiscard]] std::optional<quint32> effectiveCurrentTransportType() const;
    [[nodiscard]] std::optional<quint32> effectiveCurrentOutputTransportType() const;

    [[nodiscard]] std::optional<AudioDeviceID> builtInInputDeviceID() const;
    void invalidateBuiltInInputDeviceCache();
    [[nodiscard]] std::optional<AudioDeviceID> inputDeviceID(const QString &uid) const;
    [[nodiscard]] static QString pinKey(DeviceMode mode);
    [[nodiscard]] std::optional<AudioDeviceID> explicitNonBluetoothBackgroundAmbientInputDeviceID() const;
    [[nodiscard]] bool safeAmbientInputAvailableOnBluetoothRoute() const;
    [[nodiscard]] InputRouteFingerprint currentInputRouteFingerprint() const;

    [[nodiscard]] std::optional<AudioDeviceID> defaultBluetoothOutputDeviceID() const;
    // A Bluetooth output below 44.1 kHz: the headset is in its two-way profile, not high-quality stereo.
    [[nodiscard]] bool defaultBluetoothOutputIsWedged() const;
    [[nodiscard]] std::optional<AudioDeviceID> builtInOutputDeviceID() const;
    [[nodiscard]] std::optional<float> currentInputVolumeScalar() const;
    // A device name shortened for display ("MacBook Pro Microphone" → "MacBook Pro").
    [[nodiscard]] static QString compact(const QString &name);

    // Reads the device's input stream format off the calling thread and gives up after `timeoutMs`
    // (the late answer is dropped). Call on a thread with an event loop.
    [[nodiscard]] QCoro::Task<std::optional<FormatTuple>> inputStreamFormatTupleForCapture(AudioDeviceID id,
                                                                                       qint64 timeoutMs) const;
    [[nodiscard]] QCoro::Task<bool> inputStreamFormatReadyForCapture(AudioDeviceID id, qint64 timeoutMs) const;

    // The device service calls this first thing on every topology notification.
    void noteTopologyEvent();
    [[nodiscard]] std::optional<QDateTime> lastTopologyEventAt() const;
    // Monotonic milliseconds of the last topology event; for the teardown's storm guard.
    [[nodiscard]] std::optional<qint64> lastTopologyEventMonotonicMs() const;
    [[nodiscard]] Clock &clock() const { return m_clock; }

private:
    [[nodiscard]] QString storedString(const Setting<QString> &setting) const;

    AudioHardware &m_hardware;
    SettingsStore &m_settings;
    Clock &m_clock;
    mutable std::atomic<AudioDeviceID> m_cachedBuiltInInputDeviceID{0};
    mutable QMutex m_topologyLock;
    std::optional<QDateTime> m_lastTopologyEventAt;
    std::optional<qint64> m_lastTopologyEventMs;
};
