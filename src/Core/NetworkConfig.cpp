/*
 * Holds the retry waits and the date conversions of the backend client. Both formatters convert to
 * UTC before they print, and the parser turns what it reads back into UTC, so a moment keeps its
 * instant whatever zone it came in. The shared tables are built on first use and handed out by
 * reference.
 */
#include "Core/NetworkConfig.h"

#include <QRegularExpression>
#include <QTimeZone>

using namespace Qt::StringLiterals;

const QSet<int> &NetworkConfig::Retry::transientStatusCodes()
{
    static const QSet<int> codes{408, 429, 502, 503, 504};
    return codes;
}

const QList<double> &NetworkConfig::Retry::backoffSchedule()
{
    static const QList<double> schedule{0.4, 1.0, 2.5, 6.0};
    return schedule;
}

// Out-of-range attempts are clamped to the ends of the schedule: -1 waits 0.4 seconds, 9 waits
// 6.0.
double NetworkConfig::Retry::backoffSeconds(int attemptIndex)
{
    const auto &schedule = backoffSchedule();
    return schedule.at(std::clamp<qsizetype>(attemptIndex, 0, schedule.size() - 1));
}

QString NetworkConfig::formatIso8601Fractional(const QDateTime &date)
{
    // The Z is literal text in the pattern, so the conversion must come first: 12:00 at +02:00
    // prints as 10:00Z.
    return date.toUTC().toString(u"yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"_s);
}

QString NetworkConfig::formatIso8601(const QDateTime &date)
{
    return date.toUTC().toString(u"yyyy-MM-dd'T'HH:mm:ss'Z'"_s);
}

namespace
{
std::optional<QDateTime> parseForm(const QString &text, bool fractional)
{
    // Strict internet date-time; QDateTime::fromString alone would also take a bare date.
    static const QRegularExpression withFraction(
        uR"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})\.(\d+)(Z|[+-]\d{2}:\d{2})$)"_s);
    static const QRegularExpression withoutFraction(
        uR"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(Z|[+-]\d{2}:\d{2})$)"_s);
    const auto match = (fractional ? withFraction : withoutFraction).match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    int milliseconds = 0;
    // Padded, then cut to three digits: "5" gives 500 ms, "123456" gives 123, with no rounding.
    if (fractional)
        milliseconds = (match.captured(7) + u"00"_s).left(3).toInt();
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt(), milliseconds);
    // The pattern checks only digit counts; month 13, February 30 or second 60 is turned away
    // here.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    const QString zone = match.captured(fractional ? 8 : 7);
    int offsetSeconds = 0;
    if (zone != u"Z"_s) {
        const int sign = zone.startsWith(u'-') ? -1 : 1;
        // "-05:30" gives -(5 * 3600 + 30 * 60) = -19800 seconds.
        offsetSeconds = sign * (zone.mid(1, 2).toInt() * 3600 + zone.mid(4, 2).toInt() * 60);
    }
    // Past ±14 hours no zone exists: the moment comes out invalid and must not pass as a date.
    const QDateTime moment(date, time, QTimeZone(offsetSeconds));
    if (!moment.isValid())
        return std::nullopt;
    return moment.toUTC();
}
}

std::optional<QDateTime> NetworkConfig::parseIso8601(const QString &text)
{
    if (auto date = parseForm(text, true))
        return date;
    return parseForm(text, false);
}

std::optional<QDateTime> NetworkConfig::decodeIso8601(const QString &text, QString *error)
{
    auto date = parseIso8601(text);
    // The error text is written only on failure and may be null; on success it keeps what it held.
    if (!date && error)
        *error = u"Unparseable ISO-8601 date: "_s + text;
    return date;
}
