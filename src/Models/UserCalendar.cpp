/*
 * Does day arithmetic in the calendar's time zone rather than in the zone a moment arrives with.
 */
#include "Models/UserCalendar.h"

UserCalendar::UserCalendar()
    : m_followsSystem(true)
{
}

// An invalid zone means following the system; an invalid calendar is replaced by the default one.
UserCalendar::UserCalendar(const QTimeZone &timeZone, QCalendar calendar)
    : m_followsSystem(!timeZone.isValid())
    , m_timeZone(timeZone)
    , m_calendar(calendar.isValid() ? calendar : QCalendar())
{
}

UserCalendar UserCalendar::current()
{
    return UserCalendar();
}

QDateTime UserCalendar::startOfDay(const QDateTime &moment) const
{
    const QTimeZone zone = timeZone();
    return moment.toTimeZone(zone).date().startOfDay(zone);
}

std::optional<QDateTime> UserCalendar::addingDays(const QDateTime &moment, int days) const
{
    if (!moment.isValid())
        return std::nullopt;
    // Converting first makes the days local ones, so the clock time normally survives a daylight
    // saving change.
    const QDateTime result = moment.toTimeZone(timeZone()).addDays(days);
    if (!result.isValid())
        return std::nullopt;
    return result;
}
