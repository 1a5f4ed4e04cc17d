// The rule that keeps crash reports few: one report per signature per dedupe window, and a cap
// on the reports of one local day.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

#include <optional>

struct SentryEventBudgetPolicy {
    struct State {
        // When each signature was last let through.
        QHash<QString, QDateTime> lastSentBySignature;
        // The day stamp `sentToday` belongs to.
        std::optional<QString> budgetDay;
        qint64 sentToday = 0;
    };

    struct Verdict {
        bool allowed = false;
        // This decision is the one that reached the daily cap.
        bool crossedCapNow = false;
        // What changed and must be written back to the settings.
        bool storeDay = false;
        bool storeCount = false;
    };

    static Verdict decide(State &state, const QString &signature, const QDateTime &now, const QString &day,
                          double dedupeWindowSeconds, qint64 maxPerDay, qsizetype maxLedgerEntries);
};
