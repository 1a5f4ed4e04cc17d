/*
 * Formats an instant by asking ICU for the locale's own arrangement of the wanted fields, then
 * applying that pattern in the given zone. When ICU reports an error on the way, control falls
 * through to Qt's short format. Patterns found once stay in a static cache that has no lock, which
 * is why calls belong on one thread.
 */
#include "Companion/Home/DictationDateText.h"

#include <QHash>

#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <memory>

namespace
{
icu::UnicodeString toIcu(const QString &text)
{
    return icu::UnicodeString(reinterpret_cast<const char16_t *>(text.utf16()), int32_t(text.size()));
}

QString fromIcu(const icu::UnicodeString &text)
{
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

// Building a pattern generator loads the locale's data: once per locale and skeleton.
std::optional<icu::UnicodeString> bestPattern(const QString &skeleton, const icu::Locale &locale)
{
    static QHash<QString, icu::UnicodeString> cache;
    // Both parts are needed, since one skeleton yields different patterns per locale: "en_US|jmm"
    // and "de_DE|jmm" are separate entries.
    const QString key = QString::fromLatin1(locale.getName()) + u'|' + skeleton;
    if (const auto found = cache.constFind(key); found != cache.constEnd())
        return *found;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    // Failures return before the insert, so they are not remembered and the next call tries again.
    if (U_FAILURE(status) || !generator)
        return std::nullopt;
    const icu::UnicodeString pattern = generator->getBestPattern(toIcu(skeleton), status);
    if (U_FAILURE(status))
        return std::nullopt;
    cache.insert(key, pattern);
    return pattern;
}
}

namespace DictationDateText
{
QString format(const QDateTime &moment, const QString &skeleton, const QLocale &locale, const QTimeZone &zone)
{
    const icu::Locale icuLocale(locale.name().toLatin1().constData());
    const auto pattern = bestPattern(skeleton, icuLocale);
    UErrorCode status = U_ZERO_ERROR;
    if (pattern) {
        icu::SimpleDateFormat formatter(*pattern, icuLocale, status);
        if (U_SUCCESS(status)) {
            // The formatter takes ownership of the zone object, so it must not be deleted here.
            // ICU answers an id it does not know with GMT.
            formatter.adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone.id().constData())));
            icu::UnicodeString text;
            formatter.format(UDate(moment.toMSecsSinceEpoch()), text);
            return fromIcu(text);
        }
    }
    // Without the locale's data the plain short form still names the moment.
    return locale.toString(moment.toTimeZone(zone), QLocale::ShortFormat);
}
}
