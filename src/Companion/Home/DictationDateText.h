// Dates and times arranged the way a language arranges them, from a skeleton of the fields wanted
// ("MMMdyyyy": abbreviated month, day and year; "jmm": hour in the locale's 12- or 24-hour form,
// and minutes).
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTimeZone>

namespace DictationDateText
{
// `moment` as seen in `zone`. Main thread (the patterns are cached).
[[nodiscard]] QString format(const QDateTime &moment, const QString &skeleton, const QLocale &locale,
                             const QTimeZone &zone);
}
