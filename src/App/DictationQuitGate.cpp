#include "App/DictationQuitGate.h"

#include <algorithm>

DictationQuitGate::DictationQuitGate(Clock &clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
{
}

bool DictationQuitGate::requestQuit()
{
    // A second request (the tray's Quit, then a signal) joins the wait under way.
    if (m_holding)
        return true;
    if (!anyHolding()) {
        Q_EMIT quitCleared();
        return false;
    }
    m_holding = true;
    // The five seconds are what the user is told: never shortened to share a wakeup.
    m_deadline = m_clock.schedulePrecisely(waitLimitMs, this, [this] { deadlineReached(); });
    return true;
}

QString DictationQuitGate::finishingTitle()
{
    return tr("Finishing your dictation");
}

QString DictationQuitGate::finishingMessage()
{
    return tr("Nolvar quits as soon as the dictation under way has been delivered, or after %n second(s) at the "
              "latest.",
              nullptr, int(waitLimitMs / 1000));
}

bool DictationQuitGate::anyHolding() const
{
    return std::any_of(m_holds.cbegin(), m_holds.cend(), [](const Hold &hold) { return hold.holding(); });
}

void DictationQuitGate::holdReleased()
{
    // An owner tells from inside its own bookkeeping: it is read once that has ended.
    if (!m_holding || m_deadline == 0 || m_lookAgain != 0)
        return;
    m_lookAgain = m_clock.schedule(0, this, [this] { lookAgain(); });
}

void DictationQuitGate::lookAgain()
{
    m_lookAgain = 0;
    if (m_deadline == 0 || anyHolding())
        return;
    m_clock.cancel(std::exchange(m_deadline, 0));
    clear();
}

void DictationQuitGate::deadlineReached()
{
    m_deadline = 0;
    if (m_lookAgain != 0)
        m_clock.cancel(std::exchange(m_lookAgain, 0));
    m_putAway = true;
    for (const Hold &hold : std::as_const(m_holds))
        hold.putAway();
    // The event log hands what was put away to its store on a later turn of the event loop: the
    // quit waits for that turn, or the stopping order would flush the store without it.
    m_clock.schedule(0, this, [this] { clear(); });
}

void DictationQuitGate::clear()
{
    m_holding = false;
    Q_EMIT quitCleared();
}
