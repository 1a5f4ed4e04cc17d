// Turns the display off now and leaves the user's blanking setting as it found it: where
// blanking was off, it is switched on only for as long as the display stays dark.
#pragma once

#include "Core/Clock.h"

#include <QObject>

class DisplayPower;
class EventLog;

class DisplaySleep final : public QObject
{
    Q_OBJECT

public:
    // How often a display that was turned off is looked at to see whether input woke it.
    static constexpr qint64 wakeCheckIntervalMs = 1000;

    DisplaySleep(DisplayPower &power, Clock &clock, EventLog &eventLog, QObject *parent = nullptr);
    // Puts back a blanking setting still borrowed: the display comes back on with it.
    ~DisplaySleep() override;

    // Whether the display server turned the display off.
    bool sleepNow();

private:
    void restoreOnceAwake();
    void restore();

    DisplayPower &m_power;
    Clock &m_clock;
    EventLog &m_eventLog;
    // Set while blanking is on only because this switched it on.
    bool m_borrowedEnable = false;
    Clock::TimerId m_wakeCheck = 0;
};
