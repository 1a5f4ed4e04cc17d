// The session switch of the input bus: consumers and failed rebuilds report each time they had to
// leave the bus; the third report within five minutes turns the bus off until the process ends.
#pragma once

#include <QList>
#include <QString>

#include <mutex>

class Clock;
class EventLog;

class BusFallbackBudget
{
public:
    static constexpr qint64 coldBootGraceMs = 5000;
    static constexpr qint64 windowMs = 300000;
    static constexpr int budget = 3;

    // Built at launch: reports in the first five seconds after construction are not counted.
    BusFallbackBudget(Clock &clock, EventLog &log);

    // Any thread.
    void recordBusFallback(const QString &reason);
    // Any thread. Never goes back to false.
    [[nodiscard]] bool isSessionDisabled() const;

private:
    Clock &m_clock;
    EventLog &m_log;
    const qint64 m_processStartMs;
    mutable std::mutex m_lock;
    bool m_sessionDisabled = false;
    QList<qint64> m_fallbackTimes;
};
