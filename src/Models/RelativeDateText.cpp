/*
 * Turns the gap between two moments into an ICU phrase: whole seconds first, then the largest unit
 * that fits, then ICU's short style in the given locale. A failure reported by ICU gives an empty
 * string.
 */
#include "Models/RelativeDateText.h"

#include <unicode/locid.h>
#include <unicode/reldatefmt.h>
#include <unicode/unistr.h>

#include <cmath>
#include <memory>

namespace RelativeDateText
{
QString phrase(const QDateTime &moment, const QDateTime &now, const QLocale &locale)
{
    const qint64 seconds = now.secsTo(moment);
    const qint64 magnitude = std::llabs(seconds);
    const int sign = seconds < 0 ? -1 : 1;
    struct Step {
        qint64 seconds;
        URelativeDateTimeUnit unit;
    };
    // Largest first, because the loop stops at the first step that fits. A month counts as 30 days
    // and a year as 365.
    static constexpr Step steps[] = {
        {365 * 86400, UDAT_REL_UNIT_YEAR}, {30 * 86400, UDAT_REL_UNIT_MONTH}, {7 * 86400, UDAT_REL_UNIT_WEEK},
        {86400, UDAT_REL_UNIT_DAY},        {3600, UDAT_REL_UNIT_HOUR},       {60, UDAT_REL_UNIT_MINUTE},
    };
    double amount = double(magnitude);
    URelativeDateTimeUnit unit = UDAT_REL_UNIT_SECOND;
    for (const auto &step : steps) {
        if (magnitude >= step.seconds) {
            // Integer division drops the remainder: ten days ago is 864000 / 604800 = 1 week,
            // passed to ICU as -1.
            amount = double(magnitude / step.seconds);
            unit = step.unit;
            break;
        }
    }

    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale icuLocale(locale.name().toLatin1().constData());
    icu::RelativeDateTimeFormatter formatter(icuLocale, nullptr, UDAT_STYLE_SHORT, UDISPCTX_CAPITALIZATION_NONE, status);
    if (U_FAILURE(status))
        return {};
    icu::UnicodeString result;
    formatter.format(sign * amount, unit, result, status);
    if (U_FAILURE(status))
        return {};
    return QString(reinterpret_cast<const QChar *>(result.getBuffer()), result.length());
}
}
