// The user's calendar for day arithmetic: a time zone and a calendar system.
#pragma once

#include <QCalendar>
#include <QDateTime>
#include <QTimeZone>

#include <optional>

class UserCalendar
{
public:
    // The system time zone, read anew on every use (so a change of zone is followed), and the
    // Gregorian calendar.
    UserCalendar();
    explicit UserCalendar(const QTimeZone &timeZone, QCalendar calendar = QCalendar());

    // The user's current calendar: follows the system time zone.
    static UserCalendar current();

    [[nodiscard]] QTimeZone timeZone() const { return m_followsSystem ? QTimeZone::systemTimeZone() : m_timeZone; }
    [[nodiscard]] QCalendar calendar() const { return m_calendar; }

    // The start of the local day that holds `moment`.
    [[nodiscard]] QDateTime startOfDay(const QDateTime &moment) const;
    // The same local wall time `days` days later (earlier when negative); none when the
    // calendar cannot say.
    [[nodiscard]] std::optional<QDateTime> addingDays(const QDateTime &moment, int days) const;

private:
    bool m_followsSystem;
    QTimeZone m_timeZone;
    QCalendar m_calendar;
};
