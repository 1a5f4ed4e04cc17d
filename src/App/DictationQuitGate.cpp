#include "App/DictationQuitGate.h"

#include <algorithm>

DictationQuitGate::DictationQuitGate(Peers peers, QObject *parent)
    : QObject(parent)
    , m_peers(std::move(peers))
{
}

bool DictationQuitGate::requestQuit()
{
    // A second request (the tray's Quit, then a signal) joins the wait under way.
    if (isHolding())
        return true;
    if (!m_peers.dictationUnderWay()) {
        Q_EMIT quitCleared();
        return false;
    }
    m_deadlineMs = m_peers.clock.monotonicMs() + waitLimitMs;
    m_peers.clock.schedule(recheckMs, this, [this] { recheck(); });
    return true;
}

QString DictationQuitGate::finishingTitle()
{
    return tr("Finishing your dictation");
}

QString DictationQuitGate::finishingMessage()
{
    return tr("Nolvar quits as soon as the dictation under way has been delivered.");
}

void DictationQuitGate::recheck()
{
    if (!m_peers.dictationUnderWay()) {
        clear();
        return;
    }
    const qint64 remainingMs = *m_deadlineMs - m_peers.clock.monotonicMs();
    if (remainingMs <= 0) {
        m_peers.keepUnfinished();
        // The event log hands what was kept to its store on a later turn of the event loop: the
        // quit waits for that turn, or the stopping order would flush the store without it.
        m_peers.clock.schedule(0, this, [this] { clear(); });
        return;
    }
    m_peers.clock.schedule(std::min(recheckMs, remainingMs), this, [this] { recheck(); });
}

void DictationQuitGate::clear()
{
    m_deadlineMs.reset();
    Q_EMIT quitCleared();
}
