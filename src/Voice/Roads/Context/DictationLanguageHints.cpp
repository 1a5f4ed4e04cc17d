#include "Voice/Roads/Context/DictationLanguageHints.h"

#include "Networking/LanguageCandidates.h"

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
struct ScriptRange {
    QLatin1StringView name;
    char32_t first;
    char32_t last;
    QLatin1StringView languageCode;
};

// Several ranges share one name (Latin: upper and lower case); the order breaks ties.
constexpr std::array scripts{
    ScriptRange{"Latin script"_L1, U'A', U'Z', {}},
    ScriptRange{"Latin script"_L1, U'a', U'z', {}},
    ScriptRange{"Cyrillic script"_L1, 0x0400, 0x052F, {}},
    ScriptRange{"CJK script"_L1, 0x4E00, 0x9FFF, "zh"_L1},
    ScriptRange{"Japanese script"_L1, 0x3040, 0x30FF, "ja"_L1},
    ScriptRange{"Hangul script"_L1, 0xAC00, 0xD7AF, "ko"_L1},
    ScriptRange{"Arabic script"_L1, 0x0600, 0x06FF, "ar"_L1},
    ScriptRange{"Hebrew script"_L1, 0x0590, 0x05FF, "he"_L1},
    ScriptRange{"Thai script"_L1, 0x0E00, 0x0E7F, "th"_L1},
    ScriptRange{"Devanagari script"_L1, 0x0900, 0x097F, "hi"_L1},
};

// The first non-empty piece of `code` split at "-", or the code itself when it has none.
QString primarySubtag(const QString &code)
{
    const QStringList pieces = code.split(u'-', Qt::SkipEmptyParts);
    return pieces.isEmpty() ? code : pieces.first();
}
}

QString DictationLanguageHints::detectScript(const QString &text)
{
    const QString trimmed = text.trimmed();
    std::array<int, scripts.size()> counts{};
    for (const char32_t scalar : trimmed.toUcs4()) {
        for (std::size_t i = 0; i < scripts.size(); ++i) {
            if (scalar >= scripts[i].first && scalar <= scripts[i].last) {
                ++counts[i];
                break;
            }
        }
    }
    QLatin1StringView best;
    int bestCount = 0;
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        int count = 0;
        for (std::size_t j = 0; j < scripts.size(); ++j) {
            if (scripts[j].name == scripts[i].name)
                count += counts[j];
        }
        if (count > bestCount) {
            best = scripts[i].name;
            bestCount = count;
        }
    }
    return QString(best);
}

std::optional<QString> DictationLanguageHints::inferredLanguageCode(const QString &transcript)
{
    const QString script = detectScript(transcript);
    for (const auto &range : scripts) {
        if (range.name == script && !range.languageCode.isEmpty())
            return QString(range.languageCode);
    }
    return std::nullopt;
}

std::optional<QString> DictationLanguageHints::sessionLanguageCode(const std::optional<QString> &detectedLanguage,
                                                                   const QString &transcript)
{
    if (auto inferred = inferredLanguageCode(transcript))
        return inferred;
    if (!detectedLanguage)
        return std::nullopt;
    const QStringList pieces = detectedLanguage->split(u'-', Qt::SkipEmptyParts);
    if (pieces.isEmpty() || pieces.first().toLower() != u"en"_s)
        return detectedLanguage;
    // The transcriber tends to report English for anything it is unsure of; a transcript in
    // another script proves it wrong.
    const QString script = detectScript(transcript);
    if (script.isEmpty() || script == u"Latin script"_s)
        return detectedLanguage;
    return std::nullopt;
}

std::optional<QStringList> DictationLanguageHints::currentSessionLanguageCandidates(double clipSeconds,
                                                                                    const QStringList &userLanguages,
                                                                                    const QStringList &appLanguages) const
{
    if (auto user = LanguageCandidates::normalised(userLanguages))
        return user;
    if (auto app = LanguageCandidates::normalised(appLanguages))
        return app;
    if (std::isnan(clipSeconds) || clipSeconds > ShortClipSeconds)
        return std::nullopt;
    if (!m_sessionLanguageHint || m_sessionLanguageHint->isEmpty())
        return std::nullopt;
    return QStringList{*m_sessionLanguageHint};
}

void DictationLanguageHints::saveSessionLanguageHint(const std::optional<QString> &code)
{
    if (!code || code->isEmpty())
        return;
    m_sessionLanguageHint = primarySubtag(*code).toLower();
}
