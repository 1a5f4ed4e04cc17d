// How long the backend client waits before sending a request again: the backoff schedule,
// the server's "Retry-After" and the random spread that keeps clients from retrying in step.
#pragma once

#include <QByteArray>
#include <QDateTime>

#include <optional>

namespace RetryPolicy
{
// Largest wait a "Retry-After" header can ask for, before the random factor.
inline constexpr double kRetryAfterCapSeconds = 10.0;

// `seconds` times a fresh draw from 0.8 to 1.2 (both ends possible) of the secure random source.
[[nodiscard]] double jittered(double seconds);
// The wait after send number `attempt` (from 0) failed: the schedule entry, capped at the last, jittered.
[[nodiscard]] double backoffSeconds(int attempt);
// The wait a "Retry-After" value asks for, clamped to 0..10 s: a number of seconds or an HTTP
// date relative to `now`. None when the value is absent or neither form.
[[nodiscard]] std::optional<double> parseRetryAfter(const QByteArray &value, const QDateTime &now);
// Whole milliseconds, truncated.
[[nodiscard]] qint64 toMilliseconds(double seconds);
}
