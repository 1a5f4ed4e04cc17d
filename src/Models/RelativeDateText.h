// Short relative phrases for a past or future moment ("yesterday", "3 days ago") in the
// interface language.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace RelativeDateText
{
// `moment` relative to `now`, in the largest whole unit that fits, named where the language has
// a word for it.
[[nodiscard]] QString phrase(const QDateTime &moment, const QDateTime &now, const QLocale &locale = QLocale());
}
