// The usage totals of one local calendar day: words dictated and minutes of audio.
#pragma once

#include "Models/Record.h"

#include "Models/UserCalendar.h"

class KeyboardUsageDay final : public Record
{
public:
    enum Field { Id, DayKey, WordCount, MinutesUsed, CreatedAt };

    static const RecordSchema &schema();

    // Every field at its declared default.
    KeyboardUsageDay();
    KeyboardUsageDay(const QUuid &id, const QString &dayKey, qint64 wordCount, double minutesUsed, const QDateTime &createdAt);

    [[nodiscard]] QString dayKey() const { return text(DayKey); }
    void setDayKey(const QString &value) { setValue(DayKey, value); }
    [[nodiscard]] qint64 wordCount() const { return integer(WordCount); }
    void setWordCount(qint64 value) { setValue(WordCount, QVariant::fromValue<qint64>(value)); }
    [[nodiscard]] double minutesUsed() const { return real(MinutesUsed); }
    void setMinutesUsed(double value) { setValue(MinutesUsed, value); }
    [[nodiscard]] QDateTime createdAt() const { return dateTime(CreatedAt); }
    void setCreatedAt(const QDateTime &value) { setValue(CreatedAt, value); }

    // Year, month and day of `date` in the Gregorian calendar, whatever calendar system the user
    // chose; only the time zone comes from `calendar` ("2026-03-07").
    static QString dayKey(const QDateTime &date, const UserCalendar &calendar);
    // The day keys of `endingAt` and the 29 days before it, newest first.
    static QStringList rollingMonthKeys(const QDateTime &endingAt, const UserCalendar &calendar);
    // Adds one dictation to the totals of its day when `context` saves: the day's row is created
    // or added to in one statement, so a day never gets two rows. Negative counts add nothing.
    // A failed save reports the failure and leaves the totals as they were.
    static void upsertUsage(ModelContext &context, const QDateTime &at, qint64 wordCount,
                            double audioDurationSeconds, const UserCalendar &calendar);
};
