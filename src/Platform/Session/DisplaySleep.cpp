#include "Platform/Session/DisplaySleep.h"

#include "Core/EventLog.h"
#include "Platform/Session/DisplayPower.h"

using namespace Qt::StringLiterals;

DisplaySleep::DisplaySleep(DisplayPower &power, Clock &clock, EventLog &eventLog, QObject *parent)
    : QObject(parent)
    , m_power(power)
    , m_clock(clock)
    , m_eventLog(eventLog)
{
}

DisplaySleep::~DisplaySleep()
{
    if (m_borrowedEnable)
        restore();
}

bool DisplaySleep::sleepNow()
{
    if (!m_power.isCapable()) {
        m_eventLog.log(EventKind::error, u"The display has no power management"_s, {},
                       {{u"step"_s, u"session.display_sleep"_s}});
        return false;
    }
    // The server turns a display off only while power management is on; a user who keeps it off
    // gets it back off once the display wakes.
    if (!m_power.isEnabled()) {
        m_power.setEnabled(true);
        m_borrowedEnable = true;
    }
    const bool forced = m_power.forceOff();
    if (!m_borrowedEnable)
        return forced;
    if (!forced) {
        restore();
        return false;
    }
    restoreOnceAwake();
    return true;
}

void DisplaySleep::restoreOnceAwake()
{
    if (m_wakeCheck != 0)
        return;
    m_wakeCheck = m_clock.scheduleRepeating(wakeCheckIntervalMs, this, [this] {
        if (!m_power.isOff())
            restore();
    });
}

void DisplaySleep::restore()
{
    m_clock.cancel(std::exchange(m_wakeCheck, 0));
    m_borrowedEnable = false;
    m_power.setEnabled(false);
}
