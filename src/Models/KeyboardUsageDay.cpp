/*
 * Keeps one running total per calendar day, keyed by a text date. upsertUsage wraps a single
 * dictation in a row and queues it on the context, which adds it to the day's stored row at the
 * next save. rollingMonthKeys builds its keys through the same dayKey, so they match stored ones
 * as long as the time zone is the same.
 */
#include "Models/KeyboardUsageDay.h"

#include "Models/ModelContext.h"
#include <algorithm>

using namespace Qt::StringLiterals;

const RecordSchema &KeyboardUsageDay::schema()
{
    // The field named after the column list is the one upsertUsage conflicts on; SQLite takes ON
    // CONFLICT only for a column with a uniqueness constraint.
    static const RecordSchema schema{
        u"KeyboardUsageDay"_s,
        {
            {u"id"_s, FieldType::Uuid, {}},
            {u"dayKey"_s, FieldType::Text, QString()},
            {u"wordCount"_s, FieldType::Integer, QVariant::fromValue<qint64>(0)},
            {u"minutesUsed"_s, FieldType::Real, QVariant(0.0)},
            {u"createdAt"_s, FieldType::DateTime, {}},
        },
        {KeyboardUsageDay::DayKey},
        [] { return std::make_shared<KeyboardUsageDay>(); },
    };
    return schema;
}

KeyboardUsageDay::KeyboardUsageDay()
    : Record(schema())
{
}

KeyboardUsageDay::KeyboardUsageDay(const QUuid &id, const QString &dayKey, qint64 wordCount, double minutesUsed, const QDateTime &createdAt)
    : KeyboardUsageDay()
{
    setId(id);
    setDayKey(dayKey);
    setWordCount(wordCount);
    setMinutesUsed(minutesUsed);
    setCreatedAt(createdAt);
}

QString KeyboardUsageDay::dayKey(const QDateTime &date, const UserCalendar &calendar)
{
    const QDate day = date.toTimeZone(calendar.timeZone()).date();
    // An invalid date gives the key 1970-01-01.
    const int year = day.isValid() ? day.year() : 1970;
    const int month = day.isValid() ? day.month() : 1;
    const int dayOfMonth = day.isValid() ? day.day() : 1;
    return QString::asprintf("%04d-%02d-%02d", year, month, dayOfMonth);
}

QStringList KeyboardUsageDay::rollingMonthKeys(const QDateTime &endingAt, const UserCalendar &calendar)
{
    QStringList keys;
    // Offsets 0 to -29 make 30 keys; a day the calendar cannot compute is skipped, which shortens
    // the list.
    for (int offset = 0; offset >= -29; --offset) {
        if (const auto date = calendar.addingDays(endingAt, offset))
            keys.append(dayKey(*date, calendar));
    }
    return keys;
}

void KeyboardUsageDay::upsertUsage(ModelContext &context, const QDateTime &at, qint64 wordCount,
                                   double audioDurationSeconds, const UserCalendar &calendar)
{
    // 90 seconds become 1.5 minutes. The fresh id and createdAt are stored only if the day has no
    // row yet.
    auto row = std::make_shared<KeyboardUsageDay>(QUuid::createUuid(), dayKey(at, calendar), std::max<qint64>(wordCount, 0),
                                                  std::max(audioDurationSeconds, 0.0) / 60.0, calendar.startOfDay(at));
    context.upsertAdding(row, DayKey, {WordCount, MinutesUsed});
}
