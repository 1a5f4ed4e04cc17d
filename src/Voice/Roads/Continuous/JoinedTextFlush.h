// One flush of the always-on queue: its utterances taken as one batch, the joined text offered to
// the voice-command router first, then handed to the delivery when no command took it, and what
// came of it published: the commit count, the error or its clearing, the status line, the
// voiceprint taught by the batch's best match, and the capture numbers let go of.
#pragma once

#include "Voice/Roads/Continuous/FlushDelivery.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class CaptureLedger;
class ContinuousStatus;
class EventLog;
class PendingUtteranceQueue;
class SpeakerVerifierService;
class VoiceCommandRouter;

class JoinedTextFlush final : public QObject
{
    Q_OBJECT

public:
    struct Peers {
        PendingUtteranceQueue &queue;
        CaptureLedger &ledger;
        ContinuousStatus &status;
        EventLog &log;
        VoiceCommandRouter &router;
        FlushDelivery &delivery;
        SpeakerVerifierService &speakerVerifier;
        // This application's own id: never a host to paste into.
        std::function<QString()> ourApplicationID;
        // Whether a disable waits for the utterances in hand to be handed on.
        std::function<bool()> disableDeferred;
        // Lets a deferred disable complete when nothing else is under way.
        std::function<void(const QString &reason)> settleDeferredDisable;
        // Drops the clipboard-only marks of captures no longer alive.
        std::function<void()> pruneClipboardOnly;
    };

    explicit JoinedTextFlush(Peers peers);

    // Runs until the batch is delivered; a cancelled `cancel` stops its polish. Nothing more
    // happens once `self` is gone.
    static QCoro::Task<> run(QPointer<JoinedTextFlush> self, std::shared_ptr<const ProcessingTicket> cancel);
    // Not kept anywhere: nothing that happens to the queue afterwards stops a flush that has begun.
    void start();

private:
    [[nodiscard]] bool isClipboardDeliveryForced(const QList<PendingUtterance> &batch) const;
    void commit(const FlushBatch &batch, const FlushDelivery::Delivered &delivered);
    void end(const FlushBatch &batch);

    Peers m_peers;
};
