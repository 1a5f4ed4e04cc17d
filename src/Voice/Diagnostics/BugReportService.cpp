/*
 * Gathers stored events and journal lines since a cutoff, cleans them, encodes them with the
 * diagnostics into one request body and uploads it. sendRecentReport fixes the window, has
 * preparedReport build the body, awaits the upload and then logs the outcome. preparedReport
 * encodes again with fewer items until the body fits or nothing more may go. Event payloads and
 * journal lines pass through the static cleaning helpers before the first encoding, so a further
 * try only picks fewer of the cleaned items.
 */
#include "Voice/Diagnostics/BugReportService.h"

#include "Core/Clock.h"
#include "Core/NetworkConfig.h"
#include "Diagnostics/DebugLogService.h"
#include "Diagnostics/DiagnosticRedaction.h"
#include "Diagnostics/EventJournal.h"
#include "Networking/BackendClient.h"
#include "Networking/BackendJson.h"
#include "Networking/DebugBugReportRequest.h"
#include "Voice/Diagnostics/BugReportDiagnostics.h"

#include <QFileInfo>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace
{
// Turns the decoder's exception into an empty result, since text that does not parse is an
// expected case here and each caller has its own fallback for it.
std::optional<QJsonValue> parsedJson(const QString &text)
{
    try {
        return BackendJson::parse(text.toUtf8());
    } catch (const JsonDecodeError &) {
        return std::nullopt;
    }
}

// Cleaned once more, written back compact with sorted keys; text that is not JSON is cleaned of
// secrets alone.
QString recleaned(const QString &text, int charLimit)
{
    const std::optional<QJsonValue> value = parsedJson(text);
    const QString cleaned = value ? QString::fromUtf8(BackendJson::encode(DiagnosticRedaction::sanitizedJSONObject(*value)))
                                  : DiagnosticRedaction::sanitizedSecrets(text);
    // Cut after encoding, so the limit counts the cleaned text; a JSON text over the limit becomes
    // a string that may stop mid-value.
    return DiagnosticRedaction::truncatedToCharacters(cleaned, charLimit);
}

// Lines that cannot say when they were written count as inside the window: a line cut by a
// concurrent append is kept, cleaned by the secret patterns alone.
bool lineIsAtOrAfter(const QString &line, const QDateTime &cutoff)
{
    const std::optional<QJsonValue> value = parsedJson(line);
    if (!value || !value->isObject())
        return true;
    const QJsonValue ts = value->toObject().value(u"ts"_s);
    if (!ts.isString())
        return true;
    const std::optional<QDateTime> when = NetworkConfig::parseIso8601(ts.toString());
    // The cutoff itself is inside: for a cutoff of 11:45:00 a line of 11:45:00 stays and one of
    // 11:44:59 goes.
    return !when || *when >= cutoff;
}

DebugBugReportEvent reportEvent(const DebugEvent &event, int payloadCharLimit)
{
    const QString kind = EventKinds::rawValue(event.kind());
    DebugBugReportEvent out;
    out.id = event.id().toString(QUuid::WithoutBraces).toUpper();
    out.createdAt = NetworkConfig::formatIso8601Fractional(event.createdAt());
    out.kind = kind;
    // The raw host id is handed to the cleaning here, though the report itself carries a marker in
    // its place.
    out.message = DiagnosticRedaction::sanitizedMessage(kind, event.message(), event.hostApplicationID());
    // Application names never leave the process: only whether there was one.
    if (!event.hostApplicationID().isEmpty())
        out.hostApplicationID = QString::fromLatin1(DiagnosticRedaction::redactedMarker);
    out.payloadJSON = BugReportService::sanitizedPayloadJSON(event.payloadJSON(), payloadCharLimit);
    return out;
}
}

BugReportService::BugReportService(BackendClient &backend, DebugLogService &debugLog, Clock &clock,
                                   std::function<BugReportReadings()> readings, Limits limits, QObject *parent)
    : QObject(parent)
    , m_backend(backend)
    , m_debugLog(debugLog)
    , m_clock(clock)
    , m_readings(std::move(readings))
    , m_limits(limits)
{
}

QCoro::Task<DebugBugReportResponse> BugReportService::sendRecentReport()
{
    // One reading of the clock serves both ends of the window: at 12:00 the cutoff is 11:45.
    const QDateTime now = m_clock.now();
    const QDateTime cutoff = now.addSecs(-qint64(windowMinutes) * 60);
    PreparedReport prepared = preparedReport(now, cutoff);
    // Taken before the body is moved into the upload, after which its size no longer tells what
    // was sent.
    const qint64 encodedBytes = prepared.body.size();
    // Named before the co_await: g++ 12 destroys converted temporaries of a co_await expression twice.
    QCoro::Task<DebugBugReportResponse> upload = m_backend.submitBugReport(std::move(prepared.body));
    const DebugBugReportResponse answer = co_await std::move(upload);

    m_debugLog.log(EventKind::bugReport,
                   u"Bug report sent ("_s + answer.reportId.left(8) + u" · stored "_s
                       + (answer.stored ? u"yes"_s : u"no"_s) + u')',
                   {},
                   {{u"report_id"_s, answer.reportId},
                    {u"stored"_s, answer.stored},
                    {u"window_minutes"_s, windowMinutes},
                    {u"event_count"_s, prepared.eventCount},
                    {u"jsonl_tail_lines"_s, prepared.jsonlTailLineCount},
                    {u"encoded_bytes"_s, encodedBytes},
                    {u"trimmed"_s, prepared.trimmed}});
    co_return answer;
}

BugReportService::PreparedReport BugReportService::preparedReport(const QDateTime &now, const QDateTime &cutoff) const
{
    const QList<std::shared_ptr<DebugEvent>> stored = m_debugLog.recent(cutoff, m_limits.eventReadLimit);
    QList<DebugBugReportEvent> events;
    events.reserve(stored.size());
    for (const auto &event : stored)
        events.append(reportEvent(*event, m_limits.payloadCharLimit));
    // A report is never empty: it says that nothing was logged.
    if (events.isEmpty())
        events.append({QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(),
                       NetworkConfig::formatIso8601Fractional(now), EventKinds::rawValue(EventKind::bugReport),
                       u"User submitted report with no local events in the last 15 minutes."_s, std::nullopt,
                       std::nullopt});

    const EventJournal *journal = m_debugLog.journal();
    // Without a journal the report goes out with no lines and is still complete enough to send.
    const QStringList tail = journal ? jsonlTail(journal->path(), cutoff, m_limits.tailReadBytes,
                                                 m_limits.tailLineLimit, m_limits.lineCharLimit)
                                     : QStringList();

    DebugBugReportRequest request;
    request.reportId = QUuid::createUuid();
    request.createdAt = now;
    request.window = {cutoff, now, windowMinutes};
    request.app = BugReportDiagnostics::appInfo();
    // Counts the stored events, not the list above: in an empty window the findings get 0 although
    // the report holds one filler event.
    request.diagnostics = BugReportDiagnostics::diagnostics(m_readings(), now, int(stored.size()));

    // Every journal line goes before any event, and the newest events stay longest.
    PreparedReport prepared;
    int eventLimit = int(events.size());
    int lineLimit = int(tail.size());
    // With the default limits and full lists the tries run (240, 180), (240, 90) and on through
    // 45, 22, 11, 5, 2 and 1 lines to (240, 0), then through 120, 60, 30, 15, 7 and 3 events to
    // (1, 0). Halving bounds the work to 16 encodings; one event that is still too large ends in
    // the exception.
    for (;;) {
        request.events = events.first(eventLimit);
        request.jsonlTail = tail.first(lineLimit);
        prepared.attempts.append({eventLimit, lineLimit});
        std::optional<QByteArray> body = request.encoded();
        // A failed encoding ends the report at once; fewer items are tried for size alone.
        if (!body)
            throw BugReportError::notEncodable();
        if (body->size() <= m_limits.maxBodyBytes) {
            prepared.body = std::move(*body);
            break;
        }
        if (lineLimit > 0)
            lineLimit /= 2;
        else if (eventLimit >= 2)
            eventLimit /= 2;
        else
            throw BugReportError::bodyTooLarge(body->size());
    }
    // The filler event is counted too, so this is at least 1.
    prepared.eventCount = eventLimit;
    prepared.jsonlTailLineCount = lineLimit;
    // Compares item counts alone: a payload or line cut to its character limit does not make a
    // report trimmed.
    prepared.trimmed = eventLimit < events.size() || lineLimit < tail.size();
    return prepared;
}

QStringList BugReportService::jsonlTail(const QString &path, const QDateTime &since, qint64 maxReadBytes,
                                        int maxLines, int lineCharLimit)
{
    if (path.isEmpty())
        return {};
    const std::optional<QByteArray> bytes = EventJournal::journalTail(path, maxReadBytes);
    if (!bytes)
        return {};
    QStringList kept;
    for (const QString &line : QString::fromUtf8(*bytes).split(u'\n', Qt::SkipEmptyParts)) {
        // The time is read from the raw line, before cutting could leave JSON that no longer
        // parses.
        if (lineIsAtOrAfter(line, since))
            kept.append(sanitizedJSONLLine(line, lineCharLimit));
    }
    // Applied after the time filter, so lines before the window do not use up the limit; of 200
    // kept lines and a limit of 180 the first 20 go.
    if (kept.size() > maxLines)
        kept = kept.last(maxLines);
    return kept;
}

std::optional<QString> BugReportService::sanitizedPayloadJSON(const QString &text, int charLimit)
{
    if (text.isEmpty())
        return std::nullopt;
    return recleaned(text, charLimit);
}

QString BugReportService::sanitizedJSONLLine(const QString &line, int charLimit)
{
    // A line's message gets the rules of its kind again, as when the journal wrote it: as a plain
    // JSON value it would only lose its secrets, and keep a dictated text.
    std::optional<QJsonValue> value = parsedJson(line);
    if (!value || !value->isObject())
        return recleaned(line, charLimit);
    // The general cleaning runs first and the kind and message are taken from its result, so the
    // message passes both cleanings.
    QJsonObject object = DiagnosticRedaction::sanitizedJSONObject(*value).toObject();
    const QJsonValue kind = object.value(u"kind"_s);
    const QJsonValue message = object.value(u"msg"_s);
    // Unless both are strings there is no kind to choose the rules by, and the message keeps the
    // general cleaning alone.
    if (kind.isString() && message.isString())
        object.insert(u"msg"_s, DiagnosticRedaction::sanitizedMessage(kind.toString(), message.toString()));
    return DiagnosticRedaction::truncatedToCharacters(QString::fromUtf8(BackendJson::encode(object)), charLimit);
}
