#include "Voice/Roads/Continuous/JoinedTextFlush.h"

#include "Core/EventLog.h"
#include "Networking/FailureText.h"
#include "Voice/Roads/Continuous/CaptureLedger.h"
#include "Voice/Roads/Continuous/ContinuousStatus.h"
#include "Voice/Roads/Continuous/PendingUtteranceQueue.h"
#include "Voice/Roads/Pipeline/VoiceCommandRouter.h"
#include "Voice/Listening/SpeakerVerifierService.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

JoinedTextFlush::JoinedTextFlush(Peers peers)
    : m_peers(std::move(peers))
{
}

void JoinedTextFlush::start()
{
    [[maybe_unused]] QCoro::Task<> flushing = run(QPointer<JoinedTextFlush>(this), {});
}

bool JoinedTextFlush::isClipboardDeliveryForced(const QList<PendingUtterance> &batch) const
{
    return std::any_of(batch.cbegin(), batch.cend(), [this](const PendingUtterance &utterance) {
        return utterance.forceClipboardDelivery || m_peers.ledger.isClipboardOnly(utterance.captureID);
    });
}

void JoinedTextFlush::end(const FlushBatch &batch)
{
    m_peers.ledger.untrackDelivery(batch.captureIDs, batch.host);
    m_peers.pruneClipboardOnly();
}

QCoro::Task<> JoinedTextFlush::run(QPointer<JoinedTextFlush> self, std::shared_ptr<const ProcessingTicket> cancel)
{
    JoinedTextFlush *f = self.data();
    if (!f)
        co_return;
    const Peers &peers = f->m_peers;
    const int queued = int(peers.queue.utterances().size());
    peers.log.log(EventKind::stitch, u"flush.begin queue=%1"_s.arg(queued), {}, {{u"queue_count"_s, queued}});
    if (peers.queue.isEmpty()) {
        peers.log.log(EventKind::stitch, u"flush.skip empty queue"_s);
        peers.settleDeferredDisable(u"flush empty"_s);
        co_return;
    }
    // Taken before the first wait: what is queued from here on belongs to the next flush.
    FlushBatch batch = FlushBatch::of(peers.queue.takeAll());
    peers.status.setPendingInBuffer(0);
    peers.queue.cancelFlush();
    if (batch.joined.isEmpty()) {
        peers.settleDeferredDisable(u"flush transcript empty"_s);
        co_return;
    }
    peers.ledger.trackDelivery(batch.captureIDs, batch.host);
    batch.forcedClipboard = f->isClipboardDeliveryForced(batch.utterances);
    batch.externalPaste = !batch.forcedClipboard && !batch.host.isEmpty() && batch.host != peers.ourApplicationID();

    const QVariantMap chars{{u"transcript_chars"_s, int(batch.joined.size())}};
    std::optional<VoiceCommandRouter::RouteResult> routed;
    QString failure;
    try {
        QCoro::Task<VoiceCommandRouter::RouteResult> routing = peers.router.dispatchIfMatch(
            batch.joined, batch.externalPaste ? batch.host : QString(), VoiceCommandRouter::ActivationSource::alwaysOn);
        routed = co_await std::move(routing);
    } catch (...) {
        failure = FailureText::of(std::current_exception(), u"voice command failed"_s);
    }
    f = self.data();
    if (!f)
        co_return;
    if (!routed) {
        f->m_peers.log.log(EventKind::error, u"voice command failed → "_s + failure, batch.host, chars);
        f->m_peers.status.setLastError(ContinuousPipelineError::Kind::generic,
                                       QCoreApplication::translate("ContinuousDictation", "Voice command failed"),
                                       failure);
        f->end(batch);
        co_return;
    }
    switch (routed->kind) {
    case VoiceCommandRouter::RouteResult::Kind::consumed:
        // The router ran it, or let it pass silently as a repeat of the command just run.
        f->m_peers.log.log(EventKind::stitch, u"voice command deduped (parallel path handled it)"_s, batch.host, chars);
        f->end(batch);
        co_return;
    case VoiceCommandRouter::RouteResult::Kind::consumedWithText: {
        QVariantMap payload = chars;
        payload.insert(u"command_summary"_s, routed->text);
        f->m_peers.log.log(EventKind::paste, u"voice command dispatched — skipping polish/paste"_s, batch.host,
                           payload);
        f->end(batch);
        co_return;
    }
    case VoiceCommandRouter::RouteResult::Kind::notConsumed:
        break;
    }

    const QList<PendingUtterance> utterances = batch.utterances;
    std::function<bool()> forcedNow = [self, utterances] {
        return self && self->isClipboardDeliveryForced(utterances);
    };
    QCoro::Task<std::optional<FlushDelivery::Delivered>> delivering = f->m_peers.delivery.deliver(
        batch, std::move(forcedNow), std::move(cancel));
    const std::optional<FlushDelivery::Delivered> delivered = co_await std::move(delivering);
    f = self.data();
    if (!f)
        co_return;
    if (!delivered) {
        f->end(batch);
        co_return;
    }
    f->commit(batch, *delivered);
}

void JoinedTextFlush::commit(const FlushBatch &batch, const FlushDelivery::Delivered &delivered)
{
    ContinuousStatus &status = m_peers.status;
    // Counts flushes that reached the user, whatever the number of utterances joined.
    status.count(&ContinuousDictationCounters::committed);
    if (delivered.error)
        status.setLastError(ContinuousPipelineError::Kind::generic, delivered.error->first, delivered.error->second);
    else if (delivered.clearsError)
        status.clearLastError();
    status.setLastDropReason(delivered.status);

    // The best-matching utterance of a delivered batch teaches the voiceprint, pasted or not.
    const PendingUtterance *best = nullptr;
    for (const PendingUtterance &utterance : batch.utterances) {
        if (utterance.verification && (!best || utterance.verification->cosine > best->verification->cosine))
            best = &utterance;
    }
    if (best && !best->verification->envelope.empty() && !best->verification->mfccVector.empty()) {
        const VerifyResult &v = *best->verification;
        SpeakerVerifierService::AdaptiveOffer offer{v.envelope,
                                                    v.mfccVector,
                                                    v.f0Hz,
                                                    v.ecapaEmbedding,
                                                    v.wespeakerEmbedding,
                                                    v.cosine,
                                                    best->micUID.isEmpty() ? std::nullopt
                                                                           : std::optional(best->micUID)};
        m_peers.speakerVerifier.addAdaptiveTemplate(offer);
    }
    if (delivered.consumedClipboardOnly)
        m_peers.ledger.unmarkClipboardOnly(batch.captureIDs);
    if (m_peers.disableDeferred())
        m_peers.settleDeferredDisable(u"utterance committed"_s);
    end(batch);
}
