// The one model of input devices and routes: the selectable devices, the user's selection, the
// runtime override, per-use pins, and the published snapshot whose epoch moves with each change of
// the effective input route. Lives on the GUI thread for the whole process.
#pragma once

#include "Voice/Input/Devices/AudioDeviceQueries.h"
#include "Voice/Input/Devices/AudioInputDevice.h"
#include "Voice/Input/Devices/DeviceMode.h"
#include "Voice/Input/Devices/DeviceSnapshot.h"
#include "Voice/Input/Devices/PinChange.h"
#include "Voice/Input/Devices/RouteChange.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>

#include <atomic>

class AudioRouteReporter;
class Clock;
class EventLog;
class FaultReporter;
class SettingsStore;

class AudioInputDeviceService : public QObject
{
    Q_OBJECT

public:
    // `routeReporter` may be null. Reads the saved selection, re-reads the devices and starts
    // listening to the hardware layer.
    AudioInputDeviceService(AudioDeviceQueries &queries, SettingsStore &settings, Clock &clock, EventLog &log,
                            FaultReporter &faults, AudioRouteReporter *routeReporter = nullptr,
                            QObject *parent = nullptr);
    ~AudioInputDeviceService() override;

    // How long the input side of a new output device is given to show a usable stream format.
    static constexpr qint64 inputStreamProbeTimeoutMs = 350;

    [[nodiscard]] AudioDeviceQueries &queries() const { return m_queries; }
    [[nodiscard]] const DeviceSnapshot &snapshot() const { return m_snapshot; }
    [[nodiscard]] const QList<AudioInputDevice> &devices() const { return m_devices; }
    [[nodiscard]] quint64 routeEpoch() const { return m_routeEpoch; }
    [[nodiscard]] std::optional<QString> selectedUID() const { return m_selectedUID; }
    [[nodiscard]] std::optional<QString> runtimeOverrideUID() const { return m_runtimeOverrideUID; }
    // The default output whose properties are listened to; none while the default cannot be read.
    [[nodiscard]] std::optional<AudioDeviceID> observedOutputDeviceID() const { return m_observedOutputDeviceID; }
    // Written by every re-read; read without waiting from audio threads.
    [[nodiscard]] static bool cachedEffectiveInputIsBluetooth() { return s_cachedEffectiveInputIsBluetooth.load(std::memory_order_relaxed); }

    // Re-reads the devices and publishes; whether the input route signature changed. Also asks the
    // sound server for a fresh device list in the background: what it brings arrives as a topology event.
    bool refresh();
    void select(const std::optional<QString> &uid, bool persist);
    void setPin(const std::optional<QString> &uid, DeviceMode mode);
    void setRuntimeOverride(const std::optional<QString> &uid);
    void clearRuntimeOverride();
    // Seconds since the device was last seen to arrive; none for devices present at launch.
    [[nodiscard]] std::optional<double> timeSinceDeviceArrival(const QString &uid) const;
    [[nodiscard]] QString currentDisplayName() const;
    [[nodiscard]] QString subtitleForGeneralPane() const;

    // The device each use binds to.
    [[nodiscard]] std::optional<QString> pinnedUID(DeviceMode mode) const;
    [[nodiscard]] std::optional<AudioDeviceID> resolvedDeviceID(DeviceMode mode) const;
    [[nodiscard]] std::optional<AudioDeviceID> resolvedBackgroundDeviceID(DeviceMode mode, bool allowRuntimeOverride) const;
    [[nodiscard]] std::optional<AudioDeviceID> resolvedSourceCaptureDeviceID() const;
    [[nodiscard]] QString resolvedAmbientInputUID() const;
    [[nodiscard]] bool selectedInputIsBuiltIn() const;
    [[nodiscard]] QString currentEffectiveInputUIDFromSnapshot() const;
    [[nodiscard]] bool currentInputIsBluetoothFromSnapshot() const;

Q_SIGNALS:
    void snapshotChanged();
    void devicesChanged();
    void routeEpochChanged(quint64 epoch);
    void selectedUIDChanged();
    void runtimeOverrideUIDChanged();
    void routeChanged(const RouteChange &change);
    void outputRouteChanged(const std::optional<QString> &outputUID);
    void didChange(const std::optional<QString> &selectedUID);
    void deviceDisappeared(const QString &uid);
    void deviceReappeared(const QString &uid);
    // The input side of the observed output device (a headset's microphone) has a usable stream
    // format after an output change; carries that input's UID.
    void inputStreamReady(const QString &uid);
    void pinChanged(const PinChange &change);

private:
    bool reread();
    void registerForDeviceChangeNotifications();
    void handleTopologyChange();
    // Moves the property listeners to the current default output device.
    void updateObservedOutputDevice();
    void stopObservingOutput();
    void emitObservedOutputInputStreamReadyIfNeeded();
    static QCoro::Task<> probeInputStream(QPointer<AudioInputDeviceService> service, AudioDeviceQueries &queries,
                                          AudioDeviceID output, AudioDeviceID input, QString uid);
    [[nodiscard]] bool listsDevice(const QString &uid) const;
    [[nodiscard]] QString outputRouteSignature(std::optional<AudioDeviceID> output) const;
    void logRouteTransition(bool inputChanged, bool outputChanged, const std::optional<QString> &previousUID,
                            bool effectiveIsBluetooth);
    // The UID's device when it is non-empty and present.
    [[nodiscard]] std::optional<AudioDeviceID> presentDevice(const std::optional<QString> &uid) const;
    [[nodiscard]] std::optional<AudioDeviceID> defaultOrBuiltIn() const;
    [[nodiscard]] QString storedPin(DeviceMode mode) const;

    AudioDeviceQueries &m_queries;
    SettingsStore &m_settings;
    Clock &m_clock;
    EventLog &m_log;
    FaultReporter &m_faults;
    AudioRouteReporter *m_routeReporter;

    DeviceSnapshot m_snapshot;
    QList<AudioInputDevice> m_devices;
    quint64 m_routeEpoch = 0;
    std::optional<QString> m_selectedUID;
    std::optional<QString> m_runtimeOverrideUID;
    QString m_lastPublishedRouteSignature;
    QString m_lastPublishedOutputRouteSignature;
    QHash<QString, qint64> m_deviceArrivalAtMs; // monotonic
    std::optional<qint64> m_lastTopologyLogAtMs;
    int m_suppressedTopologyEvents = 0;
    // Whether any re-read has seen the sound server's device list yet: the first list after
    // start-up is what was there at launch, not a hot-plug.
    bool m_sawDeviceList = false;
    QList<AudioHardware::ListenerID> m_listeners;
    std::optional<AudioDeviceID> m_observedOutputDeviceID;
    QList<AudioHardware::ListenerID> m_outputListeners;

    static std::atomic<bool> s_cachedEffectiveInputIsBluetooth;
};
