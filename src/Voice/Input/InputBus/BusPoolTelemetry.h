// The tap buffer pool's report: how many tap buffers the pool served and how many needed a fresh
// copy, written to the event log at most once a window.
#pragma once

#include <QtGlobal>

#include <optional>

class BusLifeline;
class Clock;
class EventLog;

class BusPoolTelemetry
{
public:
    BusPoolTelemetry(Clock &clock, EventLog &log);

    // Writes and clears the counts the tap thread kept, unless the window is still open or
    // nothing was counted.
    void flushIfDue(BusLifeline &counters);

private:
    Clock &m_clock;
    EventLog &m_log;
    std::optional<qint64> m_lastFlushAt;
};
