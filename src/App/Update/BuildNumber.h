// Build numbers as the running build and the update feed write them.
#pragma once

#include <QString>

#include <optional>

namespace BuildNumber
{
// The whole trimmed text as a decimal integer (optional sign, no overflow), else the last
// dot-separated piece read the same way ("1.4.212" is 212); none otherwise.
[[nodiscard]] std::optional<qint64> parse(const QString &text);
// This build's number, from the deployment's NOLVAR_BUILD_NUMBER.
[[nodiscard]] std::optional<qint64> current();
}
