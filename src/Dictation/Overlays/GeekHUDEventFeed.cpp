/*
 * Turns stored debug events into display rows and keeps the list short without parting a capture's
 * end from its beginning. display() builds the list from a batch of stored events, while merge()
 * puts one new event on top of rows already shown; both finish in trim(), which limits the length.
 * The two ends of a capture are matched by the key that pairKey() reads from the JSON payload.
 * Nothing is remembered between calls.
 */
#include "Dictation/Overlays/GeekHUDEventFeed.h"

#include "Models/DebugEvent.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

using namespace Qt::StringLiterals;

namespace GeekHUDEventFeed
{
namespace
{
// The first place wins: an opener pulled up behind its close is skipped when the loop reaches its
// own, older position.
void append(const Row &candidate, QList<Row> &rows, QSet<QUuid> &used)
{
    if (used.contains(candidate.id))
        return;
    rows.append(candidate);
    used.insert(candidate.id);
}

std::shared_ptr<const DebugEvent> opener(const DebugEvent &closer,
                                         const QList<std::shared_ptr<const DebugEvent>> &lookup)
{
    if (closer.kind() != EventKind::captureEnd)
        return nullptr;
    const std::optional<PairKey> key = pairKey(closer);
    if (!key)
        return nullptr;
    // The list is newest first, so when several openings share the key, the newest of them is
    // taken.
    for (const auto &event : lookup)
        if (event->kind() == EventKind::captureBegin && pairKey(*event) == key)
            return event;
    return nullptr;
}
}

std::optional<PairKey> pairKey(const DebugEvent &event)
{
    if (event.kind() != EventKind::captureBegin && event.kind() != EventKind::captureEnd)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(event.payloadJSON().toUtf8());
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject payload = document.object();
    // The session is tried first and the scope is part of the key, so an event with a session
    // never pairs with one that has only a capture number.
    const QJsonValue session = payload.value(u"session_id"_s);
    if (session.isString() && !session.toString().isEmpty())
        return PairKey{u"session"_s, session.toString(), event.hostApplicationID()};
    const QJsonValue capture = payload.value(u"capture_id"_s);
    // Seventeen significant digits tell any two doubles apart. A whole number prints plainly, so
    // the number 7 and the text "7" give the same key.
    if (capture.isDouble())
        return PairKey{u"capture"_s, QString::number(capture.toDouble(), 'g', 17), event.hostApplicationID()};
    if (capture.isString() && !capture.toString().isEmpty())
        return PairKey{u"capture"_s, capture.toString(), event.hostApplicationID()};
    return std::nullopt;
}

Row row(const std::shared_ptr<const DebugEvent> &event)
{
    Row result{event->id(), event->createdAt(), event->kind(), event->message(), pairKey(*event), false, nullptr};
    // The retry's data lives in the local-only payload; the cheap text test spares a decode.
    result.canRetry = event->retryPayloadJSON().contains(u"\"retry_action\""_s) && event->retryAction().has_value();
    if (result.canRetry)
        result.source = event;
    return result;
}

QList<Row> display(const QList<std::shared_ptr<const DebugEvent>> &events)
{
    const QList<std::shared_ptr<const DebugEvent>> lookup = events.mid(0, pairLookupLimit);
    QList<Row> rows;
    QSet<QUuid> used;
    // Only the newest 24 events get a row by themselves, but openers are sought among 120: a close
    // at index 3 still finds its opener at index 80.
    for (const auto &event : lookup.mid(0, maxRows)) {
        append(row(event), rows, used);
        if (const auto begin = opener(*event, lookup))
            append(row(begin), rows, used);
    }
    return trim(rows);
}

QList<Row> trim(const QList<Row> &rows)
{
    if (rows.size() <= maxRows)
        return rows;
    QList<PairKey> closing;
    for (const Row &candidate : rows.mid(0, maxRows))
        if (candidate.kind == EventKind::captureEnd && candidate.pairKey)
            closing.append(*candidate.pairKey);
    QList<Row> result;
    QSet<QUuid> kept;
    int extraOpeners = 0;
    for (const Row &candidate : rows) {
        if (kept.contains(candidate.id))
            continue;
        const bool pairedOpener = candidate.kind == EventKind::captureBegin && candidate.pairKey
                                  && closing.contains(*candidate.pairKey) && extraOpeners < maxPairedOpeners;
        if (result.size() >= maxRows && !pairedOpener)
            continue;
        result.append(candidate);
        kept.insert(candidate.id);
        // Tested after the append: a 24th row uses no extra place, a 25th uses the first of eight,
        // so the list ends at 32 at most.
        if (pairedOpener && result.size() > maxRows)
            ++extraOpeners;
    }
    return result;
}

QList<Row> merge(const QList<Row> &shown, const std::shared_ptr<const DebugEvent> &event)
{
    QList<Row> fresh{row(event)};
    if (event->kind() == EventKind::captureEnd && fresh.first().pairKey) {
        for (const Row &candidate : shown) {
            if (candidate.kind == EventKind::captureBegin && candidate.pairKey == fresh.first().pairKey) {
                fresh.append(candidate);
                break;
            }
        }
    }
    // Leaves out the opener just moved up and an earlier row of the same event, so no id appears
    // twice.
    QSet<QUuid> freshIds;
    for (const Row &candidate : fresh)
        freshIds.insert(candidate.id);
    QList<Row> rows = fresh;
    for (const Row &candidate : shown)
        if (!freshIds.contains(candidate.id))
            rows.append(candidate);
    return trim(rows);
}

bool offersRetry(const Row &row)
{
    return row.canRetry && row.source && row.source->retryAction().has_value();
}

bool isWakeRow(const QString &message)
{
    return message.contains(u"MATCHED"_s) || message.contains(u"WAKE FIRED"_s);
}
}
