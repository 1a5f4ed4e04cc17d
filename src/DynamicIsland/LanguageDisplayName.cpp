/*
 * Asks ICU for a language's name in the interface language and falls back on the code given when
 * the tag cannot be read or has no name; each way out capitalises its result.
 */
#include "DynamicIsland/LanguageDisplayName.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace
{
QString capitalised(const QString &name, const QLocale &locale)
{
    // Upper-casing follows the locale, since Turkish turns "i" into "İ".
    return name.isEmpty() ? name : locale.toUpper(name.left(1)) + name.mid(1);
}
}

QString languageDisplayName(const QString &code, const QLocale &displayIn)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale language = icu::Locale::forLanguageTag(code.toStdString(), status);
    UErrorCode displayStatus = U_ZERO_ERROR;
    const icu::Locale display = icu::Locale::forLanguageTag(displayIn.bcp47Name().toStdString(), displayStatus);
    // A tag can parse and still name no language, as "und" does, hence the third test.
    if (U_FAILURE(status) || U_FAILURE(displayStatus) || language.getLanguage()[0] == '\0')
        return capitalised(code, displayIn);
    icu::UnicodeString name;
    language.getDisplayLanguage(display, name);
    // ICU answers a language it has no name for with its code.
    const QString found = QString::fromUtf16(reinterpret_cast<const char16_t *>(name.getBuffer()), name.length());
    if (found.isEmpty() || found == QString::fromLatin1(language.getLanguage()))
        return capitalised(code, displayIn);
    return capitalised(found, displayIn);
}
