// A Bluetooth headset as the source capture meets it: its microphone claimed by switching its card
// to the two-way profile and released by switching back to stereo, whether its input format is
// usable now, and how long a headset that just connected is still left alone.
#pragma once

#include "Platform/Audio/AudioTypes.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

class AudioInputDeviceService;
class EventLog;

class HeadsetProfiles final
{
public:
    // A headset that connected less than 2.5 s ago is not claimed: its output route still settles.
    static constexpr qint64 btConnectQuarantineMs = 2500;
    static constexpr qint64 formatProbeTimeoutMs = 350;

    HeadsetProfiles(AudioInputDeviceService &devices, EventLog &log);

    // A refused switch is reported, never taken as done; anything but a headset is left alone.
    void claim(AudioDeviceID device, const QString &reason);
    void release(AudioDeviceID device, const QString &reason);
    // A usable input format now: a rate and a channel; a headset only in its two-way profile.
    QCoro::Task<bool> inputFormatReady(AudioDeviceID device);
    // How long the headset `device` is still left alone after it connected; none once it is not.
    [[nodiscard]] std::optional<qint64> connectQuarantineRemainingMs(AudioDeviceID device) const;

private:
    void switchTo(AudioDeviceID device, BluetoothProfile profile, const QString &reason, const QString &refusedStep,
                  const QString &refusedMessage);

    AudioInputDeviceService &m_devices;
    EventLog &m_log;
};
