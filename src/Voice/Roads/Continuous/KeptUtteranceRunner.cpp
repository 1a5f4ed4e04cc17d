#include "Voice/Roads/Continuous/KeptUtteranceRunner.h"

#include "Platform/AudioFiles/AudioFileReader.h"
#include "Voice/Roads/Continuous/JoinedTextFlush.h"
#include "Voice/Roads/Continuous/PendingUtteranceQueue.h"
#include "Voice/Roads/Continuous/UtteranceFolder.h"
#include "Voice/Roads/Continuous/UtteranceProcessing.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace
{
QCoro::Task<> alreadyClosed()
{
    co_return;
}

// Seconds the WAV header announces; 0 when the copy cannot be read as audio.
double headerSeconds(const QString &path)
{
    const AudioResult<AudioFileReader::StreamInfo> info = AudioFileReader::info(path);
    if (!info || info.value().sampleRate <= 0)
        return 0;
    return double(info.value().frames) / info.value().sampleRate;
}
}

KeptUtteranceRunner::KeptUtteranceRunner(Peers peers)
    : m_peers(std::move(peers))
{
}

void KeptUtteranceRunner::start(KeptUtterance utterance, QCoro::Task<> primaryFinalize,
                                std::optional<SecondaryFinalize> secondaryFinalize)
{
    const ProcessingTickets::Ticket ticket = m_peers.tickets.issue();
    [[maybe_unused]] QCoro::Task<> running = run(QPointer<KeptUtteranceRunner>(this), m_peers.processing,
                                                 std::move(utterance), std::move(primaryFinalize),
                                                 std::move(secondaryFinalize), ticket);
    m_peers.tickets.enforceCap();
}

std::optional<QString> KeptUtteranceRunner::resend(const QUrl &audioURL, const QString &host)
{
    const QString cached = audioURL.toLocalFile();
    if (!QFileInfo::exists(cached))
        return u"Force-send failed: cached audio missing"_s;
    const QString folder = UtteranceFolder::path();
    if (folder.isEmpty())
        return u"Force-send failed: the utterance folder cannot be made"_s;
    const QString copy = folder + u'/' + QUuid::createUuid().toString(QUuid::WithoutBraces) + u".wav"_s;
    QFile source(cached);
    if (!source.copy(copy))
        return u"Force-send failed: "_s + source.errorString();
    KeptUtterance utterance{copy,        std::nullopt, headerSeconds(copy), host,          0,
                            QDateTime(), true,         std::nullopt,        TargetWindow()};
    start(std::move(utterance), alreadyClosed(), std::nullopt);
    return std::nullopt;
}

QCoro::Task<> KeptUtteranceRunner::run(QPointer<KeptUtteranceRunner> self, UtteranceProcessing &processing,
                                       KeptUtterance utterance, QCoro::Task<> primaryFinalize,
                                       std::optional<SecondaryFinalize> secondaryFinalize,
                                       ProcessingTickets::Ticket ticket)
{
    // The screen reads only what the classifier heard, so it decides before the file is closed.
    const std::optional<UtteranceReport> early = self ? processing.rejectEarly(utterance) : std::nullopt;
    if (early) {
        self->m_peers.publish(*early);
        self->m_peers.untrack(utterance.captureID, utterance.host);
        const QString secondaryPath = utterance.secondaryPath.value_or(QString());
        co_await deleteWhenClosed(std::move(primaryFinalize), utterance.audioPath, std::move(secondaryFinalize),
                                  secondaryPath);
        if (self)
            self->m_peers.ended(ticket, utterance, std::nullopt);
        co_return;
    }
    co_await primaryFinalize;
    if (secondaryFinalize)
        utterance.secondaryPath = co_await *secondaryFinalize;
    const std::optional<QString> secondaryPath = utterance.secondaryPath;
    std::optional<PendingUtterance> queued;
    if (self) {
        QCoro::Task<ProcessedUtterance> processingOne = processing.process(utterance, ticket);
        ProcessedUtterance processed = co_await std::move(processingOne);
        if (self)
            self->m_peers.publish(processed.report);
        queued = std::move(processed.utterance);
    } else
        QFile::remove(utterance.audioPath);
    if (secondaryPath)
        QFile::remove(*secondaryPath);
    // The queue holds one host at a time: another host's utterances go out before this one
    // joins. A flush waits, so an utterance of yet another host may have been queued meanwhile.
    while (self && queued && !ticket->isCancelled() && !self->m_peers.queue.isEmpty()
           && self->m_peers.queue.utterances().constFirst().host != utterance.host) {
        QCoro::Task<> flushing = JoinedTextFlush::run(QPointer<JoinedTextFlush>(&self->m_peers.flush), ticket);
        co_await std::move(flushing);
    }
    if (self)
        self->m_peers.ended(ticket, utterance, std::move(queued));
}

QCoro::Task<> KeptUtteranceRunner::deleteWhenClosed(std::optional<QCoro::Task<>> primaryFinalize, QString primaryPath,
                                                    std::optional<SecondaryFinalize> secondaryFinalize,
                                                    QString secondaryPath)
{
    if (primaryFinalize)
        co_await *primaryFinalize;
    if (!primaryPath.isEmpty())
        QFile::remove(primaryPath);
    if (secondaryFinalize) {
        const std::optional<QString> written = co_await *secondaryFinalize;
        if (written && *written != secondaryPath)
            QFile::remove(*written);
    }
    if (!secondaryPath.isEmpty())
        QFile::remove(secondaryPath);
}
