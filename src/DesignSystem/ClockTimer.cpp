/*
 * Relays a repeating timer of the shared clock as a signal, replacing that timer whenever the
 * interval or the running state really changes.
 */
#include "DesignSystem/ClockTimer.h"

#include "DesignSystem/DesignSystemServices.h"

ClockTimer::ClockTimer(QObject *parent)
    : QObject(parent)
    , m_clock(DesignSystemServices::clock())
{
}

ClockTimer::~ClockTimer()
{
    m_clock.cancel(m_timer);
}

void ClockTimer::setInterval(int ms)
{
    if (ms == m_interval)
        return;
    m_interval = ms;
    reschedule();
    Q_EMIT intervalChanged();
}

void ClockTimer::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    reschedule();
    Q_EMIT runningChanged();
}

void ClockTimer::reschedule()
{
    m_clock.cancel(m_timer);
    m_timer = 0;
    // With an interval of 0 or less nothing ticks, though running stays true until a positive
    // interval arrives.
    if (m_running && m_interval > 0)
        m_timer = m_clock.scheduleRepeating(m_interval, this, [this] { Q_EMIT triggered(); });
}
