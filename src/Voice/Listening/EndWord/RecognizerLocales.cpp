#include "Voice/Listening/EndWord/RecognizerLocales.h"

#include "Voice/Shared/SpokenLanguagesService.h"

#include <QSet>

#include <array>

using namespace Qt::StringLiterals;

namespace
{
// Two-letter names, kept apart from other files' names where sources are compiled together.
namespace locales
{
constexpr std::array ar{"ar-SA"};
constexpr std::array ca{"ca-ES"};
constexpr std::array cs{"cs-CZ"};
constexpr std::array da{"da-DK"};
constexpr std::array de{"de-DE", "de-AT", "de-CH"};
constexpr std::array el{"el-GR"};
constexpr std::array en{"en-US", "en-GB", "en-AU", "en-IN", "en-CA", "en-IE", "en-NZ", "en-SG", "en-PH", "en-ZA"};
constexpr std::array es{"es-ES", "es-MX", "es-CL", "es-CO"};
constexpr std::array fi{"fi-FI"};
constexpr std::array fr{"fr-FR", "fr-CA", "fr-BE", "fr-CH"};
constexpr std::array he{"he-IL"};
constexpr std::array hi{"hi-IN"};
constexpr std::array hr{"hr-HR"};
constexpr std::array hu{"hu-HU"};
constexpr std::array id{"id-ID"};
constexpr std::array it{"it-IT", "it-CH"};
constexpr std::array ja{"ja-JP"};
constexpr std::array ko{"ko-KR"};
constexpr std::array ms{"ms-MY"};
constexpr std::array nl{"nl-NL", "nl-BE"};
constexpr std::array no{"nb-NO"};
constexpr std::array pl{"pl-PL"};
constexpr std::array pt{"pt-BR", "pt-PT"};
constexpr std::array ro{"ro-RO"};
constexpr std::array ru{"ru-RU"};
constexpr std::array sk{"sk-SK"};
constexpr std::array sv{"sv-SE"};
constexpr std::array th{"th-TH"};
constexpr std::array tr{"tr-TR"};
constexpr std::array uk{"uk-UA"};
constexpr std::array vi{"vi-VN"};
constexpr std::array zh{"zh-CN", "zh-Hans-CN", "zh-TW", "zh-Hant-TW", "zh-HK"};
}

const std::array<RecognizerLocales::LanguageLocales, 32> localesByLanguage{{
    {"ar", locales::ar}, {"ca", locales::ca}, {"cs", locales::cs}, {"da", locales::da},
    {"de", locales::de}, {"el", locales::el}, {"en", locales::en}, {"es", locales::es},
    {"fi", locales::fi}, {"fr", locales::fr}, {"he", locales::he}, {"hi", locales::hi},
    {"hr", locales::hr}, {"hu", locales::hu}, {"id", locales::id}, {"it", locales::it},
    {"ja", locales::ja}, {"ko", locales::ko}, {"ms", locales::ms}, {"nl", locales::nl},
    {"no", locales::no}, {"pl", locales::pl}, {"pt", locales::pt}, {"ro", locales::ro},
    {"ru", locales::ru}, {"sk", locales::sk}, {"sv", locales::sv}, {"th", locales::th},
    {"tr", locales::tr}, {"uk", locales::uk}, {"vi", locales::vi}, {"zh", locales::zh},
}};
}

std::span<const RecognizerLocales::LanguageLocales> RecognizerLocales::preferredRecognizerLocalesByLanguage()
{
    return localesByLanguage;
}

QString RecognizerLocales::primaryLanguageCode(const QString &localeIdentifier)
{
    QString identifier = localeIdentifier;
    return SpokenLanguagesService::normalise(identifier.replace(u'_', u'-'));
}

QStringList RecognizerLocales::deduplicated(const QStringList &identifiers)
{
    QStringList out;
    QSet<QString> seen;
    for (const QString &identifier : identifiers) {
        const QString trimmed = identifier.trimmed();
        if (trimmed.isEmpty() || seen.contains(trimmed.toLower()))
            continue;
        seen.insert(trimmed.toLower());
        out.append(trimmed);
    }
    return out;
}

QStringList RecognizerLocales::forLanguageCode(const QString &code, const QStringList &supported,
                                               std::span<const LanguageLocales> table)
{
    QStringList list;
    for (const LanguageLocales &entry : table) {
        if (code == QLatin1StringView(entry.code)) {
            for (const char *locale : entry.locales)
                list.append(QString::fromLatin1(locale));
        }
    }
    for (const QString &identifier : supported) {
        if (primaryLanguageCode(identifier) == code)
            list.append(identifier);
    }
    list.append(code);
    return deduplicated(list);
}

QStringList RecognizerLocales::candidates(const QStringList &spokenLanguages, const QStringList &supported,
                                          const QStringList &systemLanguages)
{
    QStringList result;
    for (const QString &code : spokenLanguages)
        result.append(forLanguageCode(code, supported));
    if (!result.isEmpty())
        return deduplicated(result);
    return deduplicated(systemLanguages + QStringList{u"en-US"_s});
}
