// How dictionary terms and snippet triggers are compared and fingerprinted: the normalised form,
// the 64-bit content hash and its fold, and the whole-word pattern of a term.
#pragma once

#include <QDateTime>
#include <QRegularExpression>
#include <QString>

namespace TextKeys
{
// Composed to NFC, then trimmed of white space and line breaks at both ends.
[[nodiscard]] QString normalised(const QString &text);
// FNV-1a, 64 bits, over the UTF-8 bytes; the empty text gives the offset basis.
[[nodiscard]] quint64 fnvFold(const QString &text);
// One step of a content fingerprint: h × 31 + value, wrapping at 2^64.
[[nodiscard]] constexpr quint64 fold(quint64 h, quint64 value)
{
    return h * 31u + value;
}
// Whole seconds since 1970 UTC, truncated toward zero; a date before 1970 (or none) gives 0.
[[nodiscard]] quint64 epochSeconds(const QDateTime &date);
// The term (composed to NFC) as a literal, case-insensitive, matched only where no letter,
// digit, combining mark or underscore touches it on either side.
[[nodiscard]] QRegularExpression wholeWordPattern(const QString &term);
}
