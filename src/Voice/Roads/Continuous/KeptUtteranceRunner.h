// Runs each kept always-on utterance through the processing as a task with its own ticket: the
// early rejection before its file is closed, the wait for its files, the processing, the flush of
// another host's queue before it may join, and the report of how it ended. Also the resend of a
// kept recording, and the deletion of the files of an utterance nobody processes.
#pragma once

#include "Voice/Roads/Continuous/KeptUtterance.h"
#include "Voice/Roads/Continuous/PendingUtterance.h"
#include "Voice/Roads/Continuous/ProcessingTickets.h"
#include "Voice/Roads/Continuous/UtteranceReport.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class JoinedTextFlush;
class PendingUtteranceQueue;
class QUrl;
class UtteranceProcessing;

class KeptUtteranceRunner final : public QObject
{
    Q_OBJECT

public:
    using SecondaryFinalize = QCoro::Task<std::optional<QString>>;

    struct Peers {
        UtteranceProcessing &processing;
        ProcessingTickets &tickets;
        PendingUtteranceQueue &queue;
        JoinedTextFlush &flush;
        // What the processing found.
        std::function<void(const UtteranceReport &report)> publish;
        // The capture is no longer being processed (rejected early).
        std::function<void(quint64 captureID, const QString &host)> untrack;
        // The task ended, with the utterance to queue when it was kept.
        std::function<void(const ProcessingTickets::Ticket &ticket, const KeptUtterance &utterance,
                           std::optional<PendingUtterance> queued)>
            ended;
    };

    explicit KeptUtteranceRunner(Peers peers);

    // Starts the task; the files are closed by the finalizes given.
    void start(KeptUtterance utterance, QCoro::Task<> primaryFinalize,
               std::optional<SecondaryFinalize> secondaryFinalize);
    // Runs a copy of the kept recording with the owner-voice gate bypassed; the kept file is only
    // read. Why it could not, as the status line says it.
    [[nodiscard]] std::optional<QString> resend(const QUrl &audioURL, const QString &host);

    // Deletes the files of an utterance nobody processes, each once it is closed.
    static QCoro::Task<> deleteWhenClosed(std::optional<QCoro::Task<>> primaryFinalize, QString primaryPath,
                                          std::optional<SecondaryFinalize> secondaryFinalize, QString secondaryPath);

private:
    static QCoro::Task<> run(QPointer<KeptUtteranceRunner> self, UtteranceProcessing &processing,
                             KeptUtterance utterance, QCoro::Task<> primaryFinalize,
                             std::optional<SecondaryFinalize> secondaryFinalize, ProcessingTickets::Ticket ticket);

    Peers m_peers;
};
