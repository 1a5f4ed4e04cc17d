/*
 * Computes retry waits in seconds, from the backoff schedule or from a server header, and converts
 * them to milliseconds. Only the backoff wait comes back already jittered; the parsed header value
 * does not.
 */
#include "Networking/RetryPolicy.h"

#include "Core/NetworkConfig.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimeZone>

#include <cmath>

using namespace Qt::StringLiterals;

double RetryPolicy::jittered(double seconds)
{
    constexpr quint32 kSteps = 1'000'000;
    // The bound is exclusive, hence the added one. Draws of 0, 500,000 and 1,000,000 give factors
    // 0.8, 1.0 and 1.2, so 5 s becomes 4, 5 or 6 s.
    const double unit = double(QRandomGenerator::system()->bounded(kSteps + 1)) / kSteps;
    return seconds * (0.8 + 0.4 * unit);
}

double RetryPolicy::backoffSeconds(int attempt)
{
    return jittered(NetworkConfig::Retry::backoffSeconds(attempt));
}

std::optional<double> RetryPolicy::parseRetryAfter(const QByteArray &value, const QDateTime &now)
{
    if (value.isNull())
        return std::nullopt;
    const QString text = QString::fromLatin1(value).trimmed();

    // Checking the form first keeps words such as "inf" from being read as numbers. "2.5" gives
    // 2.5, "-3" gives 0 and "120" gives 10.
    static const QRegularExpression number(u"^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"_s);
    if (number.match(text).hasMatch()) {
        bool ok = false;
        const double seconds = QLocale::c().toDouble(text, &ok);
        if (ok) {
            if (std::isnan(seconds))
                return std::nullopt;
            return std::clamp(seconds, 0.0, kRetryAfterCapSeconds);
        }
        // Too large for a double: as long a wait as the cap allows, or none at all.
        return text.startsWith(u'-') ? 0.0 : kRetryAfterCapSeconds;
    }

    static const QRegularExpression httpDate(
        u"^([A-Za-z]{3}, \\d{2} [A-Za-z]{3} \\d{4} \\d{2}:\\d{2}:\\d{2}) (GMT|UTC)$"_s);
    const auto match = httpDate.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    QDateTime date = QLocale::c().toDateTime(match.captured(1), u"ddd, dd MMM yyyy HH:mm:ss"_s);
    if (!date.isValid())
        return std::nullopt;
    // Sets the zone without moving the clock time, which was parsed without one. A date already
    // past then gives a negative difference, clamped to 0.
    date.setTimeZone(QTimeZone::utc());
    const double seconds = double(now.msecsTo(date)) / 1000.0;
    return std::clamp(seconds, 0.0, kRetryAfterCapSeconds);
}

qint64 RetryPolicy::toMilliseconds(double seconds)
{
    return qint64(std::trunc(seconds * 1000.0));
}
