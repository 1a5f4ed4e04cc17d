/*
 * Turns hover changes into a delayed flag with one clock timer, withdrawing the pending one on
 * each change so that at most one is outstanding.
 */
#include "DesignSystem/HoverIntent.h"

#include "DesignSystem/DesignSystemServices.h"

HoverIntent::HoverIntent(QObject *parent)
    : QObject(parent)
    , m_clock(DesignSystemServices::clock())
{
}

HoverIntent::~HoverIntent()
{
    cancelPending();
}

void HoverIntent::setHovered(bool hovered)
{
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    cancelPending();
    if (hovered) {
        m_pending = m_clock.schedule(m_delay, this, [this] {
            // The timer has fired, so its id is dropped before listeners of shownChanged can run.
            m_pending = 0;
            if (m_hovered)
                setShown(true);
        });
    } else {
        setShown(false);
    }
    Q_EMIT hoveredChanged();
}

void HoverIntent::setDelay(int delay)
{
    if (delay == m_delay)
        return;
    // A wait already running keeps its old length; the new delay applies from the next entry.
    m_delay = delay;
    Q_EMIT delayChanged();
}

void HoverIntent::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    Q_EMIT shownChanged();
}

void HoverIntent::cancelPending()
{
    if (m_pending != 0) {
        m_clock.cancel(m_pending);
        m_pending = 0;
    }
}
