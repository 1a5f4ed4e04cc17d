// The queue of transcribed utterances, the drops the processing reports, and the resend of a
// kept recording with the owner-voice gate bypassed.
#include "Voice/Continuous/LiveContinuousDictationCoordinator.h"

#include "Core/EventLog.h"
#include "Platform/AudioFiles/AudioFileReader.h"
#include "TextDelivery/NolvarClipboardService.h"
#include "Voice/Continuous/UtteranceProcessing.h"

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

void LiveContinuousDictationCoordinator::enqueue(PendingUtterance utterance)
{
    m_pending.append(std::move(utterance));
    if (const qsizetype evicted = m_pending.size() - pendingCap; evicted > 0) {
        // The words were spoken and transcribed: past the cap they wait in the clipboard history,
        // where the user can still paste them, instead of vanishing.
        for (qsizetype i = 0; i < evicted; ++i) {
            const PendingUtterance oldest = m_pending.takeFirst();
            m_peers.clipboardHistory.record(oldest.text, NolvarClipboardService::Source::dictation, oldest.host);
        }
        m_log.log(EventKind::gateDrop,
                  u"pendingUtterances overflow — evicted %1 oldest entries (cap=%2) to the clipboard history"_s.arg(
                      evicted)
                      .arg(pendingCap),
                  {}, {{u"evicted_count"_s, int(evicted)}, {u"cap"_s, pendingCap}});
    }
    m_counters.pendingInBuffer = int(m_pending.size());
    countersChanged();
}

void LiveContinuousDictationCoordinator::publish(const UtteranceReport &report)
{
    if (report.voice)
        setLastVoice(report.voice->confidence, report.voice->passed);
    if (report.drop)
        countDrop(*report.drop);
    if (report.status)
        setLastDropReason(*report.status);
    if (report.error)
        setLastError(report.error->kind, report.error->title, report.error->detail);
}

void LiveContinuousDictationCoordinator::countDrop(Drop drop)
{
    switch (drop) {
    case Drop::notEnrolled:
        ++m_counters.droppedNotEnrolled;
        break;
    case Drop::notOwner:
        ++m_counters.droppedNotOwner;
        break;
    case Drop::transcribeFail:
        ++m_counters.droppedTranscribeFail;
        break;
    case Drop::empty:
        ++m_counters.droppedEmpty;
        break;
    }
    countersChanged();
}

void LiveContinuousDictationCoordinator::forceSendCachedUtterance(const QUrl &audioURL, const QString &host)
{
    const QString cached = audioURL.toLocalFile();
    if (!QFileInfo::exists(cached)) {
        setLastDropReason(u"Force-send failed: cached audio missing"_s);
        return;
    }
    const QString folder = utteranceFolder();
    if (folder.isEmpty()) {
        setLastDropReason(u"Force-send failed: the utterance folder cannot be made"_s);
        return;
    }
    const QString copy = folder + u'/' + QUuid::createUuid().toString(QUuid::WithoutBraces) + u".wav"_s;
    QFile source(cached);
    if (!source.copy(copy)) {
        setLastDropReason(u"Force-send failed: "_s + source.errorString());
        return;
    }
    KeptUtterance utterance{copy, std::nullopt, headerSeconds(copy), host, 0, QDateTime(), true, std::nullopt, TargetWindow()};
    startProcessing(std::move(utterance), alreadyClosed(), std::nullopt);
}
