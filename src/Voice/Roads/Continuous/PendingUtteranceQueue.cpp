#include "Voice/Roads/Continuous/PendingUtteranceQueue.h"

#include "Apps/Services/PerAppSettingsService.h"
#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "TextDelivery/NolvarClipboardService.h"
#include "Voice/Roads/Continuous/ContinuousSettings.h"
#include "Voice/Roads/Continuous/ContinuousStatus.h"

#include <algorithm>

using namespace Qt::StringLiterals;

PendingUtteranceQueue::PendingUtteranceQueue(Peers peers)
    : m_peers(std::move(peers))
{
}

PendingUtteranceQueue::~PendingUtteranceQueue()
{
    m_peers.clock.cancel(m_flushTimer);
}

qint64 PendingUtteranceQueue::joinWindowMs(qint64 appOverrideMs, qint64 globalMs)
{
    // An application's own window may reach further than the global one.
    if (appOverrideMs > 0)
        return std::clamp<qint64>(appOverrideMs, 100, 5000);
    return globalMs;
}

void PendingUtteranceQueue::enqueue(PendingUtterance utterance)
{
    m_pending.append(std::move(utterance));
    if (const qsizetype evicted = m_pending.size() - cap; evicted > 0) {
        // The words were spoken and transcribed: past the cap they wait in the clipboard history,
        // where the user can still paste them, instead of vanishing.
        for (qsizetype i = 0; i < evicted; ++i) {
            const PendingUtterance oldest = m_pending.takeFirst();
            m_peers.clipboardHistory.record(oldest.text, NolvarClipboardService::Source::dictation, oldest.host);
        }
        m_peers.log.log(
            EventKind::gateDrop,
            u"pendingUtterances overflow — evicted %1 oldest entries (cap=%2) to the clipboard history"_s.arg(evicted)
                .arg(cap),
            {}, {{u"evicted_count"_s, int(evicted)}, {u"cap"_s, cap}});
    }
    m_peers.status.setPendingInBuffer(int(m_pending.size()));
}

void PendingUtteranceQueue::moveToClipboardHistory(const QString &reason)
{
    if (m_pending.isEmpty())
        return;
    const QList<PendingUtterance> queued = takeAll();
    for (const PendingUtterance &utterance : queued)
        m_peers.clipboardHistory.record(utterance.text, NolvarClipboardService::Source::dictation, utterance.host);
    m_peers.status.setPendingInBuffer(0);
    m_peers.log.log(
        EventKind::gateDrop,
        u"Continuous coordinator: moved %1 queued utterance(s) to the clipboard history"_s.arg(queued.size()), {},
        {{u"step"_s, u"pending_utterances_to_clipboard_history"_s},
         {u"count"_s, int(queued.size())},
         {u"reason"_s, reason}});
}

QSet<quint64> PendingUtteranceQueue::setClipboardOnly(const QString &host, bool clipboardOnly)
{
    QSet<quint64> ids;
    for (PendingUtterance &utterance : m_pending) {
        if (utterance.host != host)
            continue;
        utterance.forceClipboardDelivery = clipboardOnly;
        ids.insert(utterance.captureID);
    }
    return ids;
}

void PendingUtteranceQueue::clearClipboardOnly()
{
    for (PendingUtterance &utterance : m_pending)
        utterance.forceClipboardDelivery = false;
}

bool PendingUtteranceQueue::anyClipboardOnly() const
{
    return std::any_of(m_pending.cbegin(), m_pending.cend(),
                       [](const PendingUtterance &utterance) { return utterance.forceClipboardDelivery; });
}

QSet<quint64> PendingUtteranceQueue::captureIDs() const
{
    QSet<quint64> ids;
    for (const PendingUtterance &utterance : m_pending) {
        if (utterance.captureID != 0)
            ids.insert(utterance.captureID);
    }
    return ids;
}

void PendingUtteranceQueue::scheduleFlush(const QString &hostWhenEmpty)
{
    Clock &clock = m_peers.clock;
    clock.cancel(std::exchange(m_flushTimer, 0));
    const QString windowHost = m_pending.isEmpty() ? hostWhenEmpty : m_pending.constFirst().host;
    const qint64 appOverride = windowHost.isEmpty() ? 0 : m_peers.perApp.settings(windowHost).stitchingWindowMsOverride;
    const qint64 window = joinWindowMs(appOverride, m_peers.settings.get(ContinuousSettings::stitchingWindowMs));
    qint64 delay = window;
    // Counted from the end of the newest utterance, which may have waited for its transcript.
    if (!m_pending.isEmpty() && m_pending.constLast().endedAt.isValid())
        delay = std::max<qint64>(0, window - m_pending.constLast().endedAt.msecsTo(clock.now()));
    m_flushTimer = clock.schedule(delay, this, [this] {
        m_flushTimer = 0;
        m_peers.flushDue();
    });
}

void PendingUtteranceQueue::cancelFlush()
{
    m_peers.clock.cancel(std::exchange(m_flushTimer, 0));
}
