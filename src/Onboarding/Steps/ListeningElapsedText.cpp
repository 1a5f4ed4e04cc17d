/*
 * Turns a dictation's elapsed seconds into a short localized text through ICU's measure format.
 * The phase is first reduced to a number, zero unless it is listening, and then formatted;
 * wherever ICU reports a failure, a text built by Qt alone is returned instead.
 */
#include "Onboarding/Steps/ListeningElapsedText.h"

#include "AppState/DictationPhase.h"
#include "Localization/LocalizationController.h"

#include <unicode/locid.h>
#include <unicode/measfmt.h>
#include <unicode/measunit.h>
#include <unicode/measure.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>

#include <memory>

QString ListeningElapsedText::format(double seconds, const QLocale &locale)
{
    // A negative value and NaN both fail the comparison and show as zero.
    const double shown = seconds > 0 ? seconds : 0;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale icuLocale(locale.name().toLatin1().constData());
    const QString fallback = locale.toString(shown, 'f', 1) + u's';
    std::unique_ptr<icu::NumberFormat> number(icu::NumberFormat::createInstance(icuLocale, status));
    if (U_FAILURE(status) || !number)
        return fallback;
    number->setMinimumFractionDigits(1);
    number->setMaximumFractionDigits(1);
    // Half to even sends a tie to the even digit: 0.25 becomes 0.2 and 0.75 becomes 0.8.
    number->setRoundingMode(icu::NumberFormat::kRoundHalfEven);
    // The formatter adopts the number format, hence the release().
    const icu::MeasureFormat formatter(icuLocale, UMEASFMT_WIDTH_NARROW, number.release(), status);
    icu::MeasureUnit *unit = icu::MeasureUnit::createSecond(status);
    if (U_FAILURE(status)) {
        delete unit;
        return fallback;
    }
    // The measure adopts the unit, so only the failure path above deletes it.
    const icu::Measure measure(icu::Formattable(shown), unit, status);
    icu::UnicodeString text;
    icu::FieldPosition position;
    formatter.formatMeasures(&measure, 1, text, position, status);
    if (U_FAILURE(status))
        return fallback;
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

QString ListeningElapsedText::of(const DictationPhase &phase)
{
    return format(phase.is(DictationPhase::Kind::listening) ? phase.elapsed() : 0, LocalizationController::stringLocale());
}
