// The headset's profile switches and readiness as the source capture asks for them.
#include "Voice/Listening/Ambient/HeadsetProfiles.h"

#include "Core/EventLog.h"
#include "Voice/Input/Devices/AudioDeviceQueries.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"

using namespace Qt::StringLiterals;

// Both references are kept for the object's lifetime, so the device service and the log must
// outlive it.
HeadsetProfiles::HeadsetProfiles(AudioInputDeviceService &devices, EventLog &log)
    : m_devices(devices)
    , m_log(log)
{
}

// Skips the switch when the card already stands in the two-way profile, so a repeated claim does
// not switch it again. Nothing is returned: a caller learns whether the microphone became usable
// by asking inputFormatReady.
void HeadsetProfiles::claim(AudioDeviceID device, const QString &reason)
{
    AudioHardware &hardware = m_devices.queries().hardware();
    if (!m_devices.queries().deviceLooksBluetooth(device)
        || hardware.bluetoothProfile(device) == BluetoothProfile::headset)
        return;
    switchTo(device, BluetoothProfile::headset, reason, u"ambient_hal_headset_claim_refused"_s,
             u"Headset refused its two-way profile — its microphone stays closed"_s);
}

// Acts only on a card that is in the two-way profile now, so a release without a claim, or a
// second release, changes nothing. Device 0 is turned away before any query about it.
void HeadsetProfiles::release(AudioDeviceID device, const QString &reason)
{
    AudioHardware &hardware = m_devices.queries().hardware();
    if (device == 0 || !m_devices.queries().deviceLooksBluetooth(device)
        || hardware.bluetoothProfile(device) != BluetoothProfile::headset)
        return;
    switchTo(device, BluetoothProfile::highQuality, reason, u"ambient_hal_headset_release_refused"_s,
             u"Headset refused its stereo profile after its microphone was released"_s);
}

void HeadsetProfiles::switchTo(AudioDeviceID device, BluetoothProfile profile, const QString &reason,
                               const QString &refusedStep, const QString &refusedMessage)
{
    // The switch is tried once. A refusal ends in the log with the caller's step and reason beside
    // the status code, and the card's profile is not checked again here.
    const AudioStatus status = m_devices.queries().hardware().setBluetoothProfile(device, profile);
    if (!status.ok())
        m_log.log(
            EventKind::error, refusedMessage, {},
            {{u"step"_s, refusedStep}, {u"reason"_s, reason}, {u"device_id"_s, device}, {u"os_status"_s, status.code}});
}

QCoro::Task<bool> HeadsetProfiles::inputFormatReady(AudioDeviceID device)
{
    const AudioDeviceQueries &queries = m_devices.queries();
    // A headset shows a usable microphone only in its two-way profile.
    if (queries.deviceLooksBluetooth(device)
        && queries.hardware().bluetoothProfile(device) != BluetoothProfile::headset)
        co_return false;
    // The probe is given at most 350 ms. The profile check above spares a headset in stereo that
    // wait.
    co_return co_await queries.inputStreamFormatReadyForCapture(device, formatProbeTimeoutMs);
}

// Without a UID or a known arrival time there is nothing to measure from, so the answer is none
// and the device counts as not held back.
std::optional<qint64> HeadsetProfiles::connectQuarantineRemainingMs(AudioDeviceID device) const
{
    const AudioDeviceQueries &queries = m_devices.queries();
    if (!queries.deviceLooksBluetooth(device))
        return std::nullopt;
    const auto uid = queries.deviceUID(device);
    if (!uid)
        return std::nullopt;
    const auto since = m_devices.timeSinceDeviceArrival(*uid);
    if (!since)
        return std::nullopt;
    // The arrival age comes in seconds and is cut to whole milliseconds. At 1.2 s the result is
    // 2500 - 1200 = 1300 ms; at 2.5 s it is 0, which becomes none, so a returned value is always
    // positive.
    const qint64 remaining = btConnectQuarantineMs - qint64(*since * 1000.0);
    return remaining > 0 ? std::optional(remaining) : std::nullopt;
}
