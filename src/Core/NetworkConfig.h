// The backend client's retry policy, the configuration path and the date forms of backend JSON.
#pragma once

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace NetworkConfig
{
namespace Retry
{
// 408, 429, 502, 503, 504: worth another try. 500 and 501 are not.
[[nodiscard]] const QSet<int> &transientStatusCodes();
// Seconds before retry n (0-based), capped at the last entry: 0.4, 1.0, 2.5, 6.0.
[[nodiscard]] const QList<double> &backoffSchedule();
[[nodiscard]] double backoffSeconds(int attemptIndex);
}

namespace Path
{
inline constexpr char appConfig[] = "v1/app/config";
}

// Internet date-time with fractional seconds ("2024-05-01T10:20:30.123Z").
[[nodiscard]] QString formatIso8601Fractional(const QDateTime &date);
// Internet date-time without fractions ("2024-05-01T10:20:30Z").
[[nodiscard]] QString formatIso8601(const QDateTime &date);
// The decoding strategy of every backend date: the fractional form first, then the plain one.
// Anything else (a bare calendar date included) yields no value.
[[nodiscard]] std::optional<QDateTime> parseIso8601(const QString &text);
// As parseIso8601, with the decoder's error text when it fails.
[[nodiscard]] std::optional<QDateTime> decodeIso8601(const QString &text, QString *error);
}
