// How much audio from before a start a wake-phrase session keeps: only what followed the phrase.
#pragma once

#include <QDateTime>

#include <optional>

namespace AcousticWakePreRollPolicy
{
// The ring-buffer audio that reaches back to the phrase's end, less 80 ms of its tail, never more
// than `configured`; `configured` as it is when it is below 1 or the phrase's end is unknown.
[[nodiscard]] int resolvedMilliseconds(int configured, const std::optional<QDateTime> &keywordEndedAt,
                                       const QDateTime &now);
}
