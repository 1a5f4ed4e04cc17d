#include "Voice/Roads/Delivery/DictationRecordWriter.h"

#include "Core/AppIdentity.h"
#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Core/FaultReporter.h"
#include "Models/KeyboardDictation.h"
#include "Models/KeyboardUsageDay.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContext.h"
#include "Voice/Roads/Delivery/DeliveryLogging.h"
#include "Voice/Roads/Delivery/DictationWordCount.h"

#include <QThread>

using namespace Qt::StringLiterals;

struct DictationRecordWriter::Pending {
    QString transcript;
    QString polishedText;
    QString tone;
    QString language;
    QString host;
    QDateTime createdAt;
    qint64 wordCount = 0;
    double durationSeconds = 0.0;
    // A command's record: no day usage, no announcement, no report of a failed save.
    bool command = false;
    bool delivered = true;
    bool leftOnClipboard = false;
};

DictationRecordWriter::DictationRecordWriter(ModelContainer &container, Clock &clock, EventLog &eventLog,
                                             FaultReporter &faultReporter, UserCalendar calendar, QObject *parent)
    : QObject(parent)
    , m_container(container)
    , m_clock(clock)
    , m_eventLog(eventLog)
    , m_faultReporter(faultReporter)
    , m_calendar(std::move(calendar))
    , m_queue(AppIdentity::qualified(u"dictation-records"_s))
{
}

DictationRecordWriter::~DictationRecordWriter()
{
    // The queued saves use this object's references: they end before any of them goes.
    m_queue.waitUntilIdle();
}

QString DictationRecordWriter::dictationDidPersistName()
{
    return AppIdentity::qualified(u"dictationDidPersist"_s);
}

DictationRecordWriter::Pending DictationRecordWriter::pendingDictation(const QString &transcript,
                                                                       const QString &polishedText, const QString &tone,
                                                                       const QString &language, const QString &host,
                                                                       double durationSeconds) const
{
    return Pending{
        transcript,     polishedText, tone, language, host, m_clock.now(), DictationWordCount::words(polishedText),
        durationSeconds};
}

void DictationRecordWriter::queue(Pending pending)
{
    m_queue.dispatch([this, pending = std::move(pending)] { write(pending); });
}

void DictationRecordWriter::persistDictation(const QString &transcript, const QString &polishedText,
                                             const QString &tone, const QString &language, const QString &host,
                                             double durationSeconds)
{
    queue(pendingDictation(transcript, polishedText, tone, language, host, durationSeconds));
}

void DictationRecordWriter::persistUndelivered(const QString &transcript, const QString &polishedText,
                                               const QString &tone, const QString &language, const QString &host,
                                               double durationSeconds)
{
    Pending pending = pendingDictation(transcript, polishedText, tone, language, host, durationSeconds);
    pending.delivered = false;
    queue(std::move(pending));
}

void DictationRecordWriter::persistLeftOnClipboard(const QString &transcript, const QString &polishedText,
                                                   const QString &tone, const QString &language, const QString &host,
                                                   double durationSeconds)
{
    Pending pending = pendingDictation(transcript, polishedText, tone, language, host, durationSeconds);
    pending.delivered = false;
    pending.leftOnClipboard = true;
    queue(std::move(pending));
}

void DictationRecordWriter::persistCommand(const QString &transcript, const QString &summary)
{
    const QString shown = summary.trimmed();
    if (shown.isEmpty())
        return;
    queue(Pending{transcript.trimmed(), shown, u"command"_s, QString(), AppIdentity::qualified(u"command"_s),
                  m_clock.now(), 0, 0.0, true});
}

void DictationRecordWriter::waitUntilIdle()
{
    m_queue.waitUntilIdle();
}

void DictationRecordWriter::write(const Pending &pending)
{
    const std::unique_ptr<ModelContext> context = m_container.makeContext();
    auto record = std::make_shared<KeyboardDictation>(QUuid::createUuid(), pending.transcript, pending.polishedText,
                                                      pending.host, pending.tone, pending.language, pending.createdAt,
                                                      pending.wordCount, pending.durationSeconds);
    record->setDelivered(pending.delivered);
    record->setLeftOnClipboard(pending.leftOnClipboard);
    context->insert(record);
    if (!pending.command && pending.delivered)
        KeyboardUsageDay::upsertUsage(*context, pending.createdAt, pending.wordCount, pending.durationSeconds, m_calendar);

    // Another writer of the store (the main thread's context) can still hold it for a moment.
    StoreError error;
    bool saved = false;
    for (int attempt = 1; attempt <= saveAttempts && !saved; ++attempt) {
        error = {};
        saved = context->save(&error);
        if (!saved && attempt < saveAttempts)
            QThread::msleep(saveRetryDelayMs);
    }
    if (!saved && pending.command) {
        qCDebug(lcDelivery) << "command history record not saved:" << error.message;
        return;
    }
    if (!saved) {
        qCWarning(lcDelivery) << "dictation record not saved:" << error.message;
        m_eventLog.log(EventKind::error, u"Dictation record save failed"_s, pending.host,
                       {{u"step"_s, u"persist_dictation_save_failed"_s},
                        {u"error_type"_s, error.typeName},
                        {u"error"_s, error.message},
                        {u"word_count"_s, pending.wordCount}});
        m_faultReporter.capture(u"voice.persist_dictation_failed"_s,
                                Fault{error.typeName, u"DictationRecordWriter"_s, 0, error.message},
                                {{u"in_memory_store"_s, m_container.isInMemory()}});
        return;
    }
    if (!pending.command)
        QMetaObject::invokeMethod(this, [this] { Q_EMIT dictationDidPersist(); }, Qt::QueuedConnection);
}
