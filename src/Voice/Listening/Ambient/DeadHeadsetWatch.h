// The headset whose microphone the source capture found dead: which one and since when, the 6 s in
// which a move back to it is refused, its digital silence counted towards that verdict, and the
// live audio that takes the verdict back.
#pragma once

#include "Core/Clock.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

class AudioInputDeviceService;
class EventLog;
class ScopedHeadsetProbe;

class DeadHeadsetWatch final
{
public:
    static constexpr qint64 deadHeadsetAvoidMs = 6000;

    // What the watch asks of the source capture that owns it.
    struct Host {
        // The bound headset delivered digital silence for too long.
        std::function<void()> streamDead;
        // The headset given up as dead delivers live audio again.
        std::function<void()> recovered;
    };

    // `probe` hears of the same silence during an utterance.
    DeadHeadsetWatch(Host host, ScopedHeadsetProbe &probe, AudioInputDeviceService &devices, Clock &clock,
                     EventLog &log);

    [[nodiscard]] std::optional<QString> recentlyDeadUID() const { return m_recentlyDeadUID; }
    void markDead(const std::optional<QString> &uid);
    void forget();
    // A move to the headset `uid` found dead moments ago is refused.
    [[nodiscard]] bool avoids(const std::optional<QString> &uid, const QDateTime &now) const;
    void forgetSilence() { m_silenceRunStartedAt.reset(); }
    // The level of one buffer from the bound headset `boundUID`; `applies`: the watch is in force.
    void checkLevel(float db, bool applies, const std::optional<QString> &boundUID);

private:
    Host m_host;
    ScopedHeadsetProbe &m_probe;
    AudioInputDeviceService &m_devices;
    Clock &m_clock;
    EventLog &m_log;

    std::optional<QString> m_recentlyDeadUID;
    std::optional<QDateTime> m_recentlyDeadAt;
    std::optional<QDateTime> m_silenceRunStartedAt;
};
