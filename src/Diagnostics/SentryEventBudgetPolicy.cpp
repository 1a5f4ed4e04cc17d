/*
 * Decides whether one more report may go out and updates the caller's state to match. It takes no
 * lock and stores nothing itself; the verdict says what the caller must persist. Repeats are
 * refused first, so they neither use up budget nor start a new day.
 */
#include "Diagnostics/SentryEventBudgetPolicy.h"

SentryEventBudgetPolicy::Verdict SentryEventBudgetPolicy::decide(State &state, const QString &signature,
                                                                 const QDateTime &now, const QString &day,
                                                                 double dedupeWindowSeconds, qint64 maxPerDay,
                                                                 qsizetype maxLedgerEntries)
{
    const qint64 windowMs = qint64(dedupeWindowSeconds * 1000.0);
    Verdict verdict;
    if (const auto last = state.lastSentBySignature.constFind(signature); last != state.lastSentBySignature.constEnd()) {
        if (last->msecsTo(now) < windowMs)
            return verdict;
    }
    if (!state.budgetDay || *state.budgetDay != day) {
        state.budgetDay = day;
        state.sentToday = 0;
        verdict.storeDay = true;
    }
    // With a cap of 3, three reports bring the count to 3. The fourth is refused, sets 4 and
    // raises crossedCapNow; later ones that day stop at the next test.
    if (state.sentToday == maxPerDay) {
        state.sentToday = maxPerDay + 1;
        verdict.crossedCapNow = true;
        verdict.storeCount = true;
        return verdict;
    }
    if (state.sentToday > maxPerDay)
        return verdict;

    ++state.sentToday;
    // Entries older than the window no longer block anything. If none are, the ledger still grows.
    if (state.lastSentBySignature.size() >= maxLedgerEntries) {
        const QDateTime cutoff = now.addMSecs(-windowMs);
        for (auto entry = state.lastSentBySignature.begin(); entry != state.lastSentBySignature.end();) {
            if (*entry < cutoff)
                entry = state.lastSentBySignature.erase(entry);
            else
                ++entry;
        }
    }
    state.lastSentBySignature.insert(signature, now);
    verdict.allowed = true;
    verdict.storeCount = true;
    return verdict;
}
