// The dead headset's verdict: its silence watched, its avoidance after the fallback, its recovery.
#include "Voice/Listening/Ambient/DeadHeadsetWatch.h"

#include "Core/EventLog.h"
#include "Voice/Listening/Ambient/ScopedHeadsetProbe.h"
#include "Voice/Input/Devices/AudioDeviceQueries.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"

using namespace Qt::StringLiterals;

DeadHeadsetWatch::DeadHeadsetWatch(Host host, ScopedHeadsetProbe &probe, AudioInputDeviceService &devices, Clock &clock,
                                   EventLog &log)
    : m_host(std::move(host))
    , m_probe(probe)
    , m_devices(devices)
    , m_clock(clock)
    , m_log(log)
{
}

void DeadHeadsetWatch::markDead(const std::optional<QString> &uid)
{
    m_recentlyDeadUID = uid;
    m_recentlyDeadAt = m_clock.now();
}

void DeadHeadsetWatch::forget()
{
    m_recentlyDeadUID.reset();
    m_recentlyDeadAt.reset();
}

bool DeadHeadsetWatch::avoids(const std::optional<QString> &uid, const QDateTime &now) const
{
    return m_recentlyDeadUID && uid == m_recentlyDeadUID && m_recentlyDeadAt
        && m_recentlyDeadAt->msecsTo(now) < deadHeadsetAvoidMs;
}

void DeadHeadsetWatch::checkLevel(float db, bool applies, const std::optional<QString> &boundUID)
{
    const QDateTime now = m_clock.now();
    if (!applies || db > -100) {
        m_silenceRunStartedAt.reset();
        m_probe.forgetSilence();
    }
    if (!applies)
        return;
    if (db > -100) {
        if (m_recentlyDeadUID && boundUID && *m_recentlyDeadUID == *boundUID) {
            m_log.log(EventKind::gateDrop,
                      u"Bluetooth headset mic recovered (HFP up, live audio) after dead-A2DP fallback"_s, {},
                      {{u"step"_s, u"ambient_hal_headset_recovered"_s},
                       {u"headset_uid"_s, boundUID.value_or(QString())},
                       {u"alive_after_ms"_s, m_recentlyDeadAt ? m_recentlyDeadAt->msecsTo(now) : qint64(-1)},
                       {u"db"_s, double(db)}});
            forget();
            m_host.recovered();
        }
        return;
    }
    m_probe.noteSilentFrame(now);
    // A headset whose output is also Bluetooth gets longer: its stream may pause between profiles.
    const qint64 deadAfterMs = m_devices.queries().effectiveCurrentOutputIsBluetooth() ? 8000 : 1500;
    if (!m_silenceRunStartedAt) {
        m_silenceRunStartedAt = now;
    } else if (m_silenceRunStartedAt->msecsTo(now) >= deadAfterMs) {
        m_silenceRunStartedAt.reset();
        m_host.streamDead();
    }
}
