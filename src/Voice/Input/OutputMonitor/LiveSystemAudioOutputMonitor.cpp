/*
 * Turns the sound server's announcements into a timed history of whether anything plays, and
 * answers questions about past windows from it. Two parts run side by side: a hardware listener
 * feeds m_history between the start and stop of tracking, while m_running gates what readers get
 * from m_ring. Stopping one leaves the other as it was. Hardware, clock and event log are borrowed
 * and must outlive the monitor.
 */
#include "Voice/Input/OutputMonitor/LiveSystemAudioOutputMonitor.h"

#include "Core/EventLog.h"
#include "Platform/Audio/AudioHardware.h"
#include "Voice/Input/OutputMonitor/ReplayCorrelation.h"

using namespace Qt::StringLiterals;

LiveSystemAudioOutputMonitor::LiveSystemAudioOutputMonitor(AudioHardware &hardware, Clock &clock, EventLog *eventLog,
                                                           QObject *parent)
    : QObject(parent)
    , m_hardware(hardware)
    , m_clock(clock)
    , m_eventLog(eventLog)
{
}

LiveSystemAudioOutputMonitor::~LiveSystemAudioOutputMonitor()
{
    // The listener's callback captures this and writes to m_history, so it has to be removed
    // before the members are destroyed.
    stopOutputActivityTracking();
}

SystemOutputActivity LiveSystemAudioOutputMonitor::querySystemOutputActivity(const AudioHardware &hardware)
{
    const std::optional<bool> playing = hardware.hasRunningOutput();
    // "Cannot tell" is kept apart from "inactive": the history answers none for a window that
    // contains such an entry.
    if (!playing)
        return SystemOutputActivity::unavailable;
    return *playing ? SystemOutputActivity::active : SystemOutputActivity::inactive;
}

SystemOutputActivity LiveSystemAudioOutputMonitor::systemOutputActivity() const
{
    return querySystemOutputActivity(m_hardware);
}

void LiveSystemAudioOutputMonitor::startOutputActivityTracking()
{
    // A second start would wipe the history and overwrite the listener's ID, leaving the first
    // listener with no way to be removed.
    if (m_outputListener)
        return;
    m_history.clear();
    m_outputListener = m_hardware.addListener(AudioHardwareProperty::runningOutput, this, [this] { noteActivity(); });
    // The history covers nothing before its first entry, and the listener reports only changes.
    // Without this entry, steady playback or steady silence would stay unknown until something
    // changed.
    noteActivity();
}

void LiveSystemAudioOutputMonitor::stopOutputActivityTracking()
{
    // The exchange empties the ID as it hands it over, so a second stop does not remove the
    // listener again.
    if (m_outputListener)
        m_hardware.removeListener(*std::exchange(m_outputListener, std::nullopt));
    m_history.clear();
}

void LiveSystemAudioOutputMonitor::noteActivity()
{
    m_history.record(systemOutputActivity(), m_clock.now());
}

std::optional<bool> LiveSystemAudioOutputMonitor::systemOutputWasActive(const QDateTime &from, const QDateTime &to) const
{
    // The last recorded answer counts as still in force up to now, even when no announcement has
    // come since.
    return m_history.wasActive(from, to, m_clock.now());
}

std::vector<float> LiveSystemAudioOutputMonitor::samples(const QDateTime &from, const QDateTime &to) const
{
    return m_running.load() ? m_ring.snapshot(from, to) : std::vector<float>();
}

std::optional<double> LiveSystemAudioOutputMonitor::measuredCorrelationWith(const std::vector<float> &micSamples,
                                                                            const QDateTime &captureStartedAt,
                                                                            const QDateTime &captureEndedAt) const
{
    // Not running gives no measure at all, which callers can tell from a measured 0.
    if (!m_running.load() || micSamples.empty())
        return std::nullopt;
    return ReplayCorrelation::measured(micSamples, m_ring.snapshot(captureStartedAt, captureEndedAt));
}

void LiveSystemAudioOutputMonitor::stop(const QString &reason)
{
    if (!m_running.load()) {
        log(u"system_audio_output_monitor_stop_noop"_s, u"System audio output monitor stop noop — already stopped"_s,
            {{u"reason"_s, reason}});
        return;
    }
    log(u"system_audio_output_monitor_stop_begin"_s, u"System audio output monitor stop begin"_s, {{u"reason"_s, reason}});
    // The flag falls before the ring is emptied, so later calls return at once; a reader already
    // past the check depends on the ring's own lock.
    m_running = false;
    m_ring.clear();
    log(u"system_audio_output_monitor_stop_end"_s, u"System audio output monitor stopped"_s, {{u"reason"_s, reason}});
}

void LiveSystemAudioOutputMonitor::log(const QString &step, const QString &message, const QVariantMap &payload)
{
    if (!m_eventLog)
        return;
    QVariantMap merged{{u"step"_s, step},
                       {u"running"_s, m_running.load()},
                       {u"last_error"_s, m_lastError.value_or(QString())},
                       {u"ioproc_installed"_s, false}};
    // Inserted after the common fields, so a payload key of the same name replaces the default.
    for (auto it = payload.cbegin(); it != payload.cend(); ++it)
        merged.insert(it.key(), it.value());
    m_eventLog->log(EventKind::perfStep, message, {}, merged);
}
