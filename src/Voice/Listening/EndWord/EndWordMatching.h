// Whether a live transcript ends with an end word heard confidently enough.
#pragma once

#include <QStringList>

#include <optional>

namespace EndWordMatching
{
// Trims " ,.!?…" from both ends and tries the end words in order: a word matches when it is the
// whole transcript or follows a single space at its end, and counts when the transcript's last
// segment was heard with at least `gate` confidence. The matched word, lower-case.
[[nodiscard]] std::optional<QString> match(const QString &transcript, const QStringList &endWords,
                                           float lastSegmentConfidence, float gate);
}
