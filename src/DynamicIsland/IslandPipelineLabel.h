// The label the thinking island shows while a dictation goes through the pipeline, read from the
// structured debug events: which step it names, how long a closing label stays, and the watchdog
// that clears a label stuck on a step.
#pragma once

#include "Core/Clock.h"
#include "Core/EventKind.h"
#include "DynamicIsland/IslandTimer.h"

#include <QDateTime>
#include <QObject>

#include <functional>
#include <optional>

class DebugEvent;
class EventLog;

class IslandPipelineLabel final : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 watchdogMs = 30'000;

    struct Peers {
        // The dictation phase is processing.
        std::function<bool()> dictationProcessing;
        // Always-on listening runs, unpaused and not suspended for safety.
        std::function<bool()> alwaysOnLive;
        // The label shown came or went, or changed.
        std::function<void()> changed;
    };

    IslandPipelineLabel(Clock &clock, EventLog &log, Peers peers, QObject *parent = nullptr);

    [[nodiscard]] const QString &label() const { return m_label; }
    [[nodiscard]] bool active() const { return m_active; }
    // The label closes a run whose text is already gone: delivered, or dropped for good. Nothing
    // of it is left to stop.
    [[nodiscard]] bool textGone() const { return m_active && m_textGone; }

    // A label with no time to clear is watched instead: one stuck for the watchdog's time goes.
    void set(bool active, const QString &label, std::optional<double> clearAfterSeconds);
    // Events made before this moment are ignored from now on; `notify` tells of a label that went.
    void clear(bool notify);
    // Hides the label without a notice, leaving its timers and the ignore mark alone.
    void hide();
    void absorb(const DebugEvent &event);

    [[nodiscard]] static bool drives(EventKind kind);

private:
    void close(const QString &label, double clearAfterSeconds);
    void apply(bool active, const QString &label, std::optional<double> clearAfterSeconds, bool textGone);
    void scheduleClear(double seconds);
    void scheduleWatchdog(const QString &label);

    Clock &m_clock;
    EventLog &m_log;
    Peers m_peers;
    QString m_label;
    bool m_active = false;
    bool m_textGone = false;
    // Invalid: the distant past.
    QDateTime m_clearedAt;
    IslandTimer m_clearTimer{m_clock, this};
    IslandTimer m_watchdogTimer{m_clock, this};
};
