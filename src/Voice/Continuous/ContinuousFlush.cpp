// The join window and the flush: utterances that follow each other closely wait together, then
// go out as one text, first to the voice-command router, then polished into their host.
#include "Voice/Continuous/LiveContinuousDictationCoordinator.h"

#include "Apps/Services/PerAppSettingsService.h"
#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Networking/FailureText.h"
#include "Voice/Continuous/ContinuousSettings.h"
#include "TextDelivery/FocusedAppService.h"
#include "Voice/Pipeline/VoiceCommandRouter.h"
#include "Voice/SpeakerVerifierService.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

qint64 LiveContinuousDictationCoordinator::joinWindowMs(qint64 appOverrideMs, qint64 globalMs)
{
    // An application's own window may reach further than the global one.
    if (appOverrideMs > 0)
        return std::clamp<qint64>(appOverrideMs, 100, 5000);
    return globalMs;
}

void LiveContinuousDictationCoordinator::scheduleFlush()
{
    m_clock.cancel(std::exchange(m_flushTimer, 0));
    const QString windowHost = m_pending.isEmpty() ? m_captureHost : m_pending.constFirst().host;
    const qint64 appOverride = windowHost.isEmpty() ? 0 : m_peers.perApp.settings(windowHost).stitchingWindowMsOverride;
    const qint64 window = joinWindowMs(appOverride, m_settings.get(ContinuousSettings::stitchingWindowMs));
    qint64 delay = window;
    // Counted from the end of the newest utterance, which may have waited for its transcript.
    if (!m_pending.isEmpty() && m_pending.constLast().endedAt.isValid())
        delay = std::max<qint64>(0, window - m_pending.constLast().endedAt.msecsTo(m_clock.now()));
    m_flushTimer = m_clock.schedule(delay, this, [this] {
        m_flushTimer = 0;
        startFlush({});
    });
}

void LiveContinuousDictationCoordinator::rescheduleFlushAfterDroppedUtterance(const QString &host,
                                                                             const QString &reason)
{
    // Whatever is still under way brings its own flush; only a drop that leaves the queue alone
    // must bring one back.
    if (!m_engaged || m_capturing || m_pending.isEmpty() || m_flushTimer != 0)
        return;
    if (std::any_of(m_inflight.cbegin(), m_inflight.cend(), [](const TaskRef &task) { return !task->isCancelled(); }))
        return;
    m_log.log(EventKind::stitch, u"flush.rescheduled after dropped utterance"_s, host,
              {{u"queue_count"_s, int(m_pending.size())}, {u"reason"_s, reason}});
    scheduleFlush();
}

void LiveContinuousDictationCoordinator::startFlush(std::shared_ptr<const ProcessingTicket> cancel)
{
    // Not kept anywhere: cancelling the timer never stops a flush that has begun.
    [[maybe_unused]] QCoro::Task<> flushing =
        flushPendingNow(QPointer<LiveContinuousDictationCoordinator>(this), std::move(cancel));
}

bool LiveContinuousDictationCoordinator::isClipboardDeliveryForced(const QList<PendingUtterance> &batch) const
{
    return std::any_of(batch.cbegin(), batch.cend(), [this](const PendingUtterance &utterance) {
        return utterance.forceClipboardDelivery || m_clipboardOnly.contains(utterance.captureID);
    });
}

void LiveContinuousDictationCoordinator::trackDeliveryCaptures(const QSet<quint64> &ids, const QString &host)
{
    if (ids.isEmpty() || host.isEmpty())
        return;
    m_deliveryByHost[host].unite(ids);
}

void LiveContinuousDictationCoordinator::untrackDeliveryCaptures(const QSet<quint64> &ids, const QString &host)
{
    if (ids.isEmpty() || host.isEmpty())
        return;
    if (auto found = m_deliveryByHost.find(host); found != m_deliveryByHost.end()) {
        found->subtract(ids);
        if (found->isEmpty())
            m_deliveryByHost.erase(found);
    }
}

void LiveContinuousDictationCoordinator::endFlush(const FlushBatch &batch)
{
    untrackDeliveryCaptures(batch.captureIDs, batch.host);
    pruneClipboardOnlyCaptureIDs();
}

QCoro::Task<> LiveContinuousDictationCoordinator::flushPendingNow(QPointer<LiveContinuousDictationCoordinator> self,
                                                                  std::shared_ptr<const ProcessingTicket> cancel)
{
    LiveContinuousDictationCoordinator *c = self.data();
    if (!c)
        co_return;
    c->m_log.log(EventKind::stitch, u"flush.begin queue=%1"_s.arg(c->m_pending.size()), {},
                 {{u"queue_count"_s, int(c->m_pending.size())}});
    if (c->m_pending.isEmpty()) {
        c->m_log.log(EventKind::stitch, u"flush.skip empty queue"_s);
        c->completeDeferredDisableIfIdle(u"flush empty"_s, false);
        co_return;
    }
    // Taken before the first wait: what is queued from here on belongs to the next flush.
    FlushBatch batch = FlushBatch::of(std::exchange(c->m_pending, {}));
    c->m_counters.pendingInBuffer = 0;
    c->countersChanged();
    c->m_clock.cancel(std::exchange(c->m_flushTimer, 0));
    if (batch.joined.isEmpty()) {
        c->completeDeferredDisableIfIdle(u"flush transcript empty"_s, false);
        co_return;
    }
    c->trackDeliveryCaptures(batch.captureIDs, batch.host);
    batch.forcedClipboard = c->isClipboardDeliveryForced(batch.utterances);
    batch.externalPaste = !batch.forcedClipboard && !batch.host.isEmpty()
                       && batch.host != c->m_peers.focused.ourApplicationID();

    const QVariantMap chars{{u"transcript_chars"_s, int(batch.joined.size())}};
    std::optional<VoiceCommandRouter::RouteResult> routed;
    QString failure;
    try {
        QCoro::Task<VoiceCommandRouter::RouteResult> routing = c->m_peers.router.dispatchIfMatch(
            batch.joined, batch.externalPaste ? batch.host : QString(), VoiceCommandRouter::ActivationSource::alwaysOn);
        routed = co_await std::move(routing);
    } catch (...) {
        failure = FailureText::of(std::current_exception(), u"voice command failed"_s);
    }
    c = self.data();
    if (!c)
        co_return;
    if (!routed) {
        c->m_log.log(EventKind::error, u"voice command failed → "_s + failure, batch.host, chars);
        c->setLastError(ContinuousPipelineError::Kind::generic,
                        QCoreApplication::translate("ContinuousDictation", "Voice command failed"), failure);
        c->endFlush(batch);
        co_return;
    }
    switch (routed->kind) {
    case VoiceCommandRouter::RouteResult::Kind::consumed:
        // The router ran it, or let it pass silently as a repeat of the command just run.
        c->m_log.log(EventKind::stitch, u"voice command deduped (parallel path handled it)"_s, batch.host, chars);
        c->endFlush(batch);
        co_return;
    case VoiceCommandRouter::RouteResult::Kind::consumedWithText: {
        QVariantMap payload = chars;
        payload.insert(u"command_summary"_s, routed->text);
        c->m_log.log(EventKind::paste, u"voice command dispatched — skipping polish/paste"_s, batch.host, payload);
        c->endFlush(batch);
        co_return;
    }
    case VoiceCommandRouter::RouteResult::Kind::notConsumed:
        break;
    }

    const QList<PendingUtterance> utterances = batch.utterances;
    std::function<bool()> forcedNow = [self, utterances] { return self && self->isClipboardDeliveryForced(utterances); };
    QCoro::Task<std::optional<FlushDelivery::Delivered>> delivering =
        c->m_peers.delivery.deliver(batch, std::move(forcedNow), std::move(cancel));
    const std::optional<FlushDelivery::Delivered> delivered = co_await std::move(delivering);
    c = self.data();
    if (!c)
        co_return;
    if (!delivered) {
        c->endFlush(batch);
        co_return;
    }
    c->commitFlush(batch, *delivered);
}

void LiveContinuousDictationCoordinator::commitFlush(const FlushBatch &batch, const FlushDelivery::Delivered &delivered)
{
    // Counts flushes that reached the user, whatever the number of utterances joined.
    ++m_counters.committed;
    countersChanged();
    if (delivered.error)
        setLastError(ContinuousPipelineError::Kind::generic, delivered.error->first, delivered.error->second);
    else if (delivered.clearsError)
        clearLastError();
    setLastDropReason(delivered.status);

    // The best-matching utterance of a delivered batch teaches the voiceprint, pasted or not.
    const PendingUtterance *best = nullptr;
    for (const PendingUtterance &utterance : batch.utterances) {
        if (utterance.verification && (!best || utterance.verification->cosine > best->verification->cosine))
            best = &utterance;
    }
    if (best && !best->verification->envelope.empty() && !best->verification->mfccVector.empty()) {
        const VerifyResult &v = *best->verification;
        SpeakerVerifierService::AdaptiveOffer offer{v.envelope,        v.mfccVector, v.f0Hz, v.ecapaEmbedding,
                                                    v.wespeakerEmbedding, v.cosine,
                                                    best->micUID.isEmpty() ? std::nullopt : std::optional(best->micUID)};
        m_peers.speakerVerifier.addAdaptiveTemplate(offer);
    }
    if (delivered.consumedClipboardOnly)
        m_clipboardOnly.subtract(batch.captureIDs);
    if (m_pendingDisableOnCaptureEnd)
        completeDeferredDisableIfIdle(u"utterance committed"_s, false);
    endFlush(batch);
}
