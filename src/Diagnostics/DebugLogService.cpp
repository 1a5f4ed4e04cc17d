/*
 * Cleans each event and passes it to the journal and the crash reporter on the calling thread,
 * then queues the rest to the service's own thread. There live subscribers are signalled, and a
 * row to be stored waits on a timer before it enters the model context. Each insertion arms a
 * shared save and, once the interval has passed, a prune of old rows. The waiting rows and the
 * timers are handled without a lock, so the work after the queue must stay on that one thread.
 */
#include "Diagnostics/DebugLogService.h"

#include "Core/Clock.h"
#include "Diagnostics/ApplicationsInSight.h"
#include "Diagnostics/DiagnosticRedaction.h"
#include "Diagnostics/EventJournal.h"
#include "Diagnostics/LoggedEventReporter.h"
#include "Diagnostics/DiagnosticsSettings.h"
#include "Core/SettingsStore.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContext.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
// The payload keys a retry of a failed dictation step reads. Several of them ("text", "host",
// "audio_path", "transcript") are exactly what redaction removes, so their raw values travel
// only in the stored row's local field, never to the journal, a live subscriber or a report.
const QStringList &retryKeys()
{
    static const QStringList keys{
        u"retry_action"_s,      u"audio_path"_s,         u"duration_ms"_s,
        u"language_hint"_s,     u"transcript"_s,         u"tone"_s,
        u"host"_s,              u"voice_profile_json"_s, u"recent_chat_history"_s,
        u"post_action"_s,       u"auto_enter"_s,         u"detected_language"_s,
        u"requested_language_hint"_s, u"detected_script"_s, u"text"_s,
    };
    return keys;
}

QString retryPayloadJSON(const QVariantMap &rawPayload)
{
    // An event without a string retry_action cannot be retried, so its row gets an empty retry
    // field. Otherwise just the listed keys that are present are copied.
    if (rawPayload.value(u"retry_action"_s).typeId() != QMetaType::QString)
        return {};
    QVariantMap retry;
    for (const QString &key : retryKeys()) {
        const auto it = rawPayload.constFind(key);
        if (it != rawPayload.cend())
            retry.insert(key, it.value());
    }
    return DebugLogService::payloadJSONString(retry);
}

// Gives repeated failures one signature. The step is used when it is a non-empty string; otherwise
// the message loses its numerals, so "failed after 30 ms" and "failed after 45 ms" fall together.
QString crashSignature(const PendingEventRecord &record)
{
    const QVariant step = record.payload.value(u"step"_s);
    if (step.typeId() == QMetaType::QString && !step.toString().isEmpty())
        return u"debuglog.error|step:"_s + step.toString();
    // By code point, so numerals outside the basic plane go too.
    QString withoutNumbers;
    withoutNumbers.reserve(record.message.size());
    const QList<uint> codePoints = record.message.toUcs4();
    for (const uint codePoint : codePoints) {
        if (!QChar::isNumber(char32_t(codePoint)))
            withoutNumbers.append(QStringView(QChar::fromUcs4(char32_t(codePoint))));
    }
    return u"debuglog.error|"_s + DiagnosticRedaction::truncatedToCharacters(withoutNumbers, 80);
}
}

// Wraps the container in a function so that both constructors share one path.
DebugLogService::DebugLogService(ModelContainer &container, Clock &clock, SettingsStore &settings,
                                 std::unique_ptr<EventJournal> journal, LoggedEventReporter &crashReports,
                                 QObject *parent)
    : DebugLogService([&container]() -> ModelContainer & { return container; }, clock, settings, std::move(journal),
                      crashReports, parent)
{
}

// The container function is stored, not called, and runs at each access to the store. The last
// prune counts from construction, so old rows stay until a full interval has passed.
DebugLogService::DebugLogService(std::function<ModelContainer &()> container, Clock &clock, SettingsStore &settings,
                                 std::unique_ptr<EventJournal> journal, LoggedEventReporter &crashReports,
                                 QObject *parent)
    : QObject(parent)
    , m_container(std::move(container))
    , m_clock(clock)
    , m_settings(settings)
    , m_journal(std::move(journal))
    , m_crashReports(crashReports)
    , m_lastPrunedAt(clock.now())
{
}

DebugLogService::~DebugLogService()
{
    // Zero means that no timer is pending. Cancelling drops the save without running it, so
    // flushPendingSaveNow has to come first when waiting rows must be kept.
    if (m_saveTimer)
        m_clock.cancel(m_saveTimer);
    if (m_pruneTimer)
        m_clock.cancel(m_pruneTimer);
}

void DebugLogService::log(EventKind kind, const QString &message, const QString &host,
                          const QVariantMap &payload)
{
    // An event's host is the application its dictation is for: from now on it is cleaned from
    // every event and report, however many others come to the front after it.
    if (m_applicationsInSight)
        m_applicationsInSight->noteDictated(host);
    // The applications are read after the host was noted, so this event is cleaned of its own host
    // too.
    PendingEventRecord record = PendingEventRecord::cleaned(
        kind, m_clock.now(), message, host, payload,
        m_applicationsInSight ? m_applicationsInSight->applications() : QStringList());
    record.publishLive = publishesLive(kind);
    record.persistInStore = persistsInStore(kind);

    // The journal and the crash reporter come before the filter below, so they also get kinds such
    // as perfCPU that are neither published nor stored.
    if (m_journal)
        m_journal->enqueueJSONLRecord(record);
    bridgeToCrashReports(record);

    if (!record.publishLive && !record.persistInStore)
        return;
    // This takes the raw payload, since the record's copy has already been cleaned.
    const QString retryJSON = record.persistInStore ? retryPayloadJSON(payload) : QString();
    // Queued to the main thread; dropped there if the service is gone by then.
    QMetaObject::invokeMethod(
        this, [this, record, retryJSON] { deliver(record, retryJSON); }, Qt::QueuedConnection);
}

void DebugLogService::deliver(const PendingEventRecord &record, const QString &retryPayloadJSON)
{
    const QString payloadJSON = payloadJSONString(record.payload);
    // The live copy and the stored row share this id, so a subscriber can match one to the other.
    const QUuid id = QUuid::createUuid();

    if (record.publishLive) {
        // Subscribers get their own copy: the stored row alone carries the retry values.
        Q_EMIT didLog(std::make_shared<const DebugEvent>(id, record.now, record.kindRaw(), record.message,
                                                         payloadJSON, record.host));
    }
    if (!record.persistInStore)
        return;

    auto stored = std::make_shared<DebugEvent>(id, record.now, record.kindRaw(), record.message, payloadJSON,
                                               record.host, retryPayloadJSON);
    // The callback needs its own timer's handle to find its row, but the handle is known only once
    // schedule returns. The shared holder is filled in afterwards, so schedule must not run the
    // callback before returning.
    const auto timer = std::make_shared<quint64>(0);
    *timer = m_clock.schedule(storeDelayMs, this, [this, timer] {
        // Extracting claims the row. If a flush has already taken it, nothing is found and the row
        // is not inserted twice.
        const auto waiting = m_waitingRows.extract(*timer);
        if (!waiting.empty())
            insertStored(waiting.mapped().event, waiting.mapped().now);
    });
    m_waitingRows.emplace(*timer, WaitingRow{stored, record.now});
}

void DebugLogService::insertStored(const std::shared_ptr<DebugEvent> &event, const QDateTime &now)
{
    storeContext().insert(event);
    scheduleBatchedSave();
    schedulePruneIfNeeded(now);
}

ModelContext &DebugLogService::storeContext() const
{
    return m_container().mainContext();
}

// An error leaves a breadcrumb first and then a report; other kinds leave just the breadcrumb.
void DebugLogService::bridgeToCrashReports(const PendingEventRecord &record) const
{
    m_crashReports.addBreadcrumb(record);
    if (record.kind == EventKind::error)
        m_crashReports.captureLoggedError(crashSignature(record), record);
}

void DebugLogService::scheduleBatchedSave()
{
    // Each insertion restarts the wait, so a burst of rows shares one save, storeDelayMs after the
    // last of them.
    if (m_saveTimer)
        m_clock.cancel(m_saveTimer);
    m_saveTimer = m_clock.schedule(storeDelayMs, this, [this] {
        m_saveTimer = 0;
        // A failed save keeps the rows in the context; the next save tries again.
        storeContext().save();
    });
}

void DebugLogService::schedulePruneIfNeeded(const QDateTime &now)
{
    // A prune already pending serves later rows too, so no second timer is set.
    if (m_lastPrunedAt.msecsTo(now) < pruneIntervalMs || m_pruneTimer)
        return;
    m_pruneTimer = m_clock.schedule(storeDelayMs, this, [this, now] {
        m_pruneTimer = 0;
        pruneIfNeeded(now);
    });
}

void DebugLogService::pruneIfNeeded(const QDateTime &now)
{
    if (m_lastPrunedAt.msecsTo(now) < pruneIntervalMs)
        return;
    // The time is recorded before the prune runs, so a failed fetch is not tried again until the
    // next interval.
    m_lastPrunedAt = now;
    prune(now);
}

void DebugLogService::prune(const QDateTime &now)
{
    // One calendar day back in local time, so a daylight-saving change keeps a 23 or 25 h day.
    const QDateTime cutoff = now.toLocalTime().addDays(-1);
    if (!cutoff.isValid())
        return;
    ModelContext &context = storeContext();
    StoreError error;
    FetchDescriptor descriptor;
    descriptor.predicate = Predicate::compare(DebugEvent::CreatedAt, Predicate::Op::Less, cutoff.toUTC());
    // One run removes at most this many rows; older ones left over wait for a later prune.
    descriptor.limit = pruneBatchLimit;
    const auto rows = context.fetch<DebugEvent>(descriptor, &error);
    if (error.isSet())
        return;
    for (const auto &row : rows)
        context.deleteRecord(row);
    context.save();
}

// Rows still waiting on their timers are not in the context yet, so the newest events can be
// absent until their delay ends or flushPendingSaveNow runs.
QList<std::shared_ptr<DebugEvent>> DebugLogService::recent(int limit) const
{
    FetchDescriptor descriptor;
    descriptor.sortBy = {SortDescriptor{DebugEvent::CreatedAt, false}};
    descriptor.limit = limit;
    return storeContext().fetch<DebugEvent>(descriptor);
}

// The lower bound is inclusive: a row created exactly at `since` is returned.
QList<std::shared_ptr<DebugEvent>> DebugLogService::recent(const QDateTime &since, int limit) const
{
    FetchDescriptor descriptor;
    descriptor.predicate = Predicate::compare(DebugEvent::CreatedAt, Predicate::Op::GreaterOrEqual, since.toUTC());
    descriptor.sortBy = {SortDescriptor{DebugEvent::CreatedAt, false}};
    descriptor.limit = limit;
    return storeContext().fetch<DebugEvent>(descriptor);
}

// Taking the whole map first leaves nothing for a timer that still fires. Events queued for
// deliver are not in the map yet, so this does not cover them.
void DebugLogService::flushPendingSaveNow()
{
    // A row whose wait is cut short is still stored.
    for (auto &[timer, waiting] : std::exchange(m_waitingRows, {})) {
        m_clock.cancel(timer);
        insertStored(waiting.event, waiting.now);
    }
    // Each insertion in the loop arms the save timer again, so it is cancelled after the loop, and
    // the direct save replaces it.
    if (m_saveTimer) {
        m_clock.cancel(m_saveTimer);
        m_saveTimer = 0;
    }
    storeContext().save();
}

void DebugLogService::finishJournalWrites()
{
    if (m_journal)
        m_journal->waitUntilIdle();
}

bool DebugLogService::jsonlEnabled() const
{
    return m_journal && m_journal->jsonlEnabled();
}

void DebugLogService::deleteJSONLFile()
{
    if (m_journal)
        m_journal->deleteJSONLFile();
}

double DebugLogService::recentCostEstimateUSDFromJSONL(int hours) const
{
    return m_journal ? m_journal->recentCostEstimateUSDFromJSONL(hours) : 0;
}

bool DebugLogService::perfConsoleLoggingEnabled() const
{
    return m_settings.get(DiagnosticsSettings::perfConsoleLogging);
}

// This and persistsInStore decide independently: update and benchmark events are stored but not
// published, while wakeWord is published but not stored. A new kind gets both unless it is listed.
bool DebugLogService::publishesLive(EventKind kind)
{
    switch (kind) {
    case EventKind::perfCPU:
    case EventKind::perfMemory:
    case EventKind::perfStep:
    case EventKind::update:
    case EventKind::benchmark:
        return false;
    default:
        return true;
    }
}

bool DebugLogService::persistsInStore(EventKind kind)
{
    switch (kind) {
    case EventKind::perfCPU:
    case EventKind::perfMemory:
    case EventKind::perfStep:
    case EventKind::wakeWord:
        return false;
    default:
        return true;
    }
}

qint64 DebugLogService::estimateTokens(const QString &text)
{
    // characters / 2.8 rounded up, in whole numbers: the division in doubles lands just above
    // a whole number for some lengths (42 / 2.8) and would round one token too high.
    return (qint64(DiagnosticRedaction::characterCount(text)) * 5 + 13) / 14;
}

double DebugLogService::costForPolish(const QString &input, const QString &output)
{
    // With 2800 characters each way, both sides come to 1000 tokens: 0.001 + 0.00007 + 0.005 =
    // 0.00607. Two empty texts still cost the fixed 0.00007.
    return double(estimateTokens(input)) / 1'000'000.0 + 0.00007 + double(estimateTokens(output)) * 5.0 / 1'000'000.0;
}

double DebugLogService::costForTranscribe(double audioSeconds)
{
    // NaN is not below zero by comparison, so it needs its own test to keep it out of the result.
    // A length of 90 seconds costs 0.0045.
    if (std::isnan(audioSeconds) || audioSeconds < 0)
        return 0;
    return audioSeconds / 60.0 * 0.003;
}

QString DebugLogService::payloadJSONString(const QVariantMap &payload)
{
    // An empty payload gives an empty string rather than "{}".
    if (payload.isEmpty())
        return {};
    return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(payload)).toJson(QJsonDocument::Compact));
}
