// The heads-up display's recent-events feed: rows copied from the stored debug events, newest
// first, where a capture's closing row is followed by the row that opened it even when other
// events came between, kept to 24 rows plus at most 8 such openers.
#pragma once

#include "Core/EventKind.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>

#include <memory>
#include <optional>

class DebugEvent;

namespace GeekHUDEventFeed
{
inline constexpr int maxRows = 24;
inline constexpr int pairLookupLimit = 120;
inline constexpr int maxPairedOpeners = 8;

// Which capture an event opens or closes: by session when it has one, else by capture number,
// always within one host application.
struct PairKey {
    QString scope;
    QString value;
    QString host;
    friend bool operator==(const PairKey &, const PairKey &) = default;
};

struct Row {
    QUuid id;
    QDateTime createdAt;
    EventKind kind = EventKind::error;
    QString message;
    std::optional<PairKey> pairKey;
    // The event carried a retry when it was read; offersRetry() tells whether it still can run.
    bool canRetry = false;
    // The event itself, kept only for a retry.
    std::shared_ptr<const DebugEvent> source;
};

// None for anything but a capture's opening or closing event, or without an identifier.
[[nodiscard]] std::optional<PairKey> pairKey(const DebugEvent &event);
[[nodiscard]] Row row(const std::shared_ptr<const DebugEvent> &event);
// The rows to show for `events`, newest first.
[[nodiscard]] QList<Row> display(const QList<std::shared_ptr<const DebugEvent>> &events);
// The first 24 distinct rows, then up to 8 openers of captures closed among them.
[[nodiscard]] QList<Row> trim(const QList<Row> &rows);
// `shown` with a newly logged event on top; a capture's close brings its shown opener with it.
[[nodiscard]] QList<Row> merge(const QList<Row> &shown, const std::shared_ptr<const DebugEvent> &event);
// The row's retry can run now: the recording it names, if any, is still kept (the retry cache
// keeps only its newest few, and a later failure pushes the oldest out).
[[nodiscard]] bool offersRetry(const Row &row);
// A wake-word row stands out.
[[nodiscard]] bool isWakeRow(const QString &message);
}
