#include "Voice/Listening/WakeWord/WakeWordStaticBrandLexicon.h"

#include "Voice/Listening/WakeWord/WakeWordLogging.h"
#include "Voice/Listening/WakeWord/WakeWordText.h"
#include "Voice/Listening/WakeWord/WakeWordVocabulary.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

namespace WakeWordStaticBrandLexicon
{
namespace
{
// Building the transform parses ICU's rule tables (milliseconds); it is built once, and each
// thread transliterates with its own copy because a transliterator is not safe to share.
const icu::Transliterator *anyLatinPrototype()
{
    static const std::unique_ptr<icu::Transliterator> prototype = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> built(
            icu::Transliterator::createInstance(icu::UnicodeString(u"Any-Latin"), UTRANS_FORWARD, status));
        if (U_FAILURE(status)) {
            qCWarning(lcWakeWord) << "No Any-Latin transform:" << u_errorName(status);
            return std::unique_ptr<icu::Transliterator>();
        }
        return built;
    }();
    return prototype.get();
}

std::optional<QString> anyLatin(const QString &text)
{
    thread_local const std::unique_ptr<icu::Transliterator> local(
        anyLatinPrototype() ? anyLatinPrototype()->clone() : nullptr);
    if (!local)
        return std::nullopt;
    icu::UnicodeString buffer(reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()));
    local->transliterate(buffer);
    return QString(reinterpret_cast<const QChar *>(buffer.getBuffer()), buffer.length());
}
}

QString normalise(const QString &text)
{
    return WakeWordText::phraseWords(text).join(u' ');
}

bool isIsolatedFullStaticBrand(const QString &text)
{
    return WakeWordVocabulary::fullForms().contains(normalise(text));
}

std::optional<QString> latinFold(const QString &text)
{
    // Any-Latin leaves ASCII as it is, so the answer is known without the transform.
    const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii)
        return std::nullopt;
    const std::optional<QString> latin = anyLatin(text);
    if (!latin)
        return std::nullopt;
    QString folded = normalise(*latin);
    if (folded.isEmpty() || folded == normalise(text))
        return std::nullopt;
    return folded;
}
}
