/*
 * Turns plain usage-day and dictation rows into the totals, pace and day count that the rail
 * shows. Without usage days, compute sums the dictations alone; otherwise it folds the rows into
 * one entry per day and weighs them against the dictations. Pace is kept as a pair of words and
 * seconds, and the division waits until wpmLabel is called. The caller passes in the present time
 * and the calendar, so nothing here reads a clock or the store.
 */
#include "Companion/RightRailFigures.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
// Whole days from the start of `from`'s day to the start of today, plus today; never below 1
// (a first use in the future counts as today).
qint64 daysIncludingToday(const QDateTime &from, const QDateTime &now, const UserCalendar &calendar)
{
    // Both ends become calendar dates in the user's zone before they are subtracted, so a day of
    // 23 or 25 hours at a clock change still counts as one.
    const QDate first = calendar.startOfDay(from).toTimeZone(calendar.timeZone()).date();
    const QDate today = calendar.startOfDay(now).toTimeZone(calendar.timeZone()).date();
    // A first day of 1 May seen on 3 May gives 2 + 1 = 3; a first day of tomorrow gives -1 + 1 =
    // 0, which is raised to 1.
    return std::max<qint64>(1, first.daysTo(today) + 1);
}

qint64 daysFromFirstDictation(const std::optional<QDateTime> &firstCreatedAt, const QDateTime &now,
                              const UserCalendar &calendar)
{
    return firstCreatedAt ? daysIncludingToday(*firstCreatedAt, now, calendar) : 1;
}

// Only dictations: used while no usage day is stored.
RightRailFigures fromDictations(const QList<DictationStatsSnapshot> &recent,
                                const std::optional<QDateTime> &firstCreatedAt, const QDateTime &now,
                                const UserCalendar &calendar)
{
    RightRailFigures figures;
    for (const auto &dictation : recent) {
        figures.totalWords += dictation.wordCount;
        // Words without a duration count toward the total but not the pace, which they would
        // inflate: 100 words in 60 s plus 50 words in 0 s give a total of 150 and a pace of 100.
        if (dictation.audioDurationSeconds > 0) {
            figures.wpmWords += dictation.wordCount;
            figures.totalAudioSeconds += dictation.audioDurationSeconds;
        }
    }
    figures.daysCount = daysFromFirstDictation(firstCreatedAt, now, calendar);
    return figures;
}
}

RightRailFigures RightRailFigures::compute(const QList<UsageDayStatsSnapshot> &usageDays,
                                           const QList<DictationStatsSnapshot> &recent,
                                           const std::optional<QDateTime> &firstCreatedAt, const QDateTime &now,
                                           const UserCalendar &calendar)
{
    if (usageDays.isEmpty())
        return fromDictations(recent, firstCreatedAt, now, calendar);

    // Rows of one day are never added together: a day holds the larger of each figure.
    struct Day {
        qint64 words = 0;
        double minutes = 0;
    };
    QHash<QString, Day> days;
    for (const auto &row : usageDays) {
        if (row.dayKey.isEmpty())
            continue;
        auto found = days.find(row.dayKey);
        if (found == days.end()) {
            days.insert(row.dayKey, Day{row.wordCount, row.minutesUsed});
            continue;
        }
        // Words and minutes are compared separately, so a day may take them from different rows:
        // 100 words in 5 minutes and 80 words in 7 minutes become 100 words and 7 minutes.
        found->words = std::max(found->words, row.wordCount);
        found->minutes = std::max(found->minutes, row.minutesUsed);
    }
    qint64 dayWords = 0;
    double dayMinutes = 0;
    qint64 dayRateWords = 0;
    for (const Day &day : std::as_const(days)) {
        dayWords += day.words;
        dayMinutes += day.minutes;
        if (day.minutes > 0)
            dayRateWords += day.words;
    }

    qint64 recentWords = 0;
    qint64 recentRateWords = 0;
    double recentSeconds = 0;
    for (const auto &dictation : recent) {
        recentWords += dictation.wordCount;
        if (dictation.audioDurationSeconds > 0)
            recentRateWords += dictation.wordCount;
        // A negative duration adds nothing, in step with the test above that leaves its words out
        // of the pace.
        recentSeconds += std::max(0.0, dictation.audioDurationSeconds);
    }

    RightRailFigures figures;
    // The two sources count the same dictations: the larger is the better estimate, never the sum.
    figures.totalWords = std::max(recentWords, dayWords);
    // Words and time for the pace come from the same source, even when the total comes from the
    // other. With 300 recent words in 120 s and 5000 day words in 40 minutes, the total is 5000
    // and the pace 300 / 2 = 150.
    if (recentSeconds > 0) {
        figures.wpmWords = recentRateWords;
        figures.totalAudioSeconds = recentSeconds;
    } else {
        figures.wpmWords = dayRateWords;
        figures.totalAudioSeconds = dayMinutes * 60;
    }

    QStringList keys = days.keys();
    // For zero-padded year-month-day keys, text order is date order, so the first key is the
    // earliest day given.
    std::sort(keys.begin(), keys.end());
    const auto first = keys.isEmpty() ? std::nullopt : date(keys.constFirst(), calendar);
    // When there is no key, or the first one names no valid day, the count starts from the first
    // dictation instead.
    figures.daysCount = first ? daysIncludingToday(*first, now, calendar)
                              : daysFromFirstDictation(firstCreatedAt, now, calendar);
    return figures;
}

std::optional<QDateTime> RightRailFigures::date(const QString &dayKey, const UserCalendar &calendar)
{
    QList<int> numbers;
    // Empty and non-numeric pieces are dropped rather than failing the key, so "2024--05-01" still
    // yields three numbers; the size test below decides.
    for (const QString &piece : dayKey.split(u'-', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int number = piece.toInt(&ok, 10);
        if (ok)
            numbers.append(number);
    }
    if (numbers.size() != 3)
        return std::nullopt;
    // The user's calendar interprets the numbers and decides whether the day exists: in the
    // Gregorian calendar 2023-2-30 gives none.
    const QDate day(numbers.at(0), numbers.at(1), numbers.at(2), calendar.calendar());
    if (!day.isValid())
        return std::nullopt;
    // In some zones a clock change skips midnight, so the first valid moment of the day is asked
    // for instead of 00:00.
    return day.startOfDay(calendar.timeZone());
}

QString RightRailFigures::wpmLabel() const
{
    const double minutes = totalAudioSeconds / 60.0;
    if (totalAudioSeconds <= 0 || minutes <= 0)
        return u"\u2014"_s;
    // For example, 250 words in 90 s are 250 / 1.5 = 166.67, shown as 167.
    return QString::number(static_cast<qint64>(std::round(static_cast<double>(wpmWords) / minutes)));
}

double RightRailFigures::voiceProfileProgress() const
{
    // 500 words give 0.25, and 3000 are capped at 1.0. The value reaches exactly 1.0 at the
    // threshold, which RightRailModel::unlocked relies on.
    return std::min(static_cast<double>(totalWords) / static_cast<double>(voiceProfileThreshold), 1.0);
}
