/*
 * Turns language codes, settings and the desktop's environment into locale identifiers a
 * recogniser can be created with. Candidate lists are built first, from the table below and the
 * user's languages, and `chooseRecognizerLocale` then probes such a list against the recognisers
 * that really exist. The second lane takes a separate path, which picks one language and then one
 * of its supported locales. The functions keep no state between calls, so each answer follows from
 * the arguments and, for the disk check, the home volume.
 */
#include "Voice/Listening/WakeWord/WakeWordRecognizerLocales.h"

#include "Voice/Shared/SpokenLanguagesService.h"

#include <QDir>
#include <QRegularExpression>
#include <QStorageInfo>

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

using namespace Qt::StringLiterals;

namespace
{
// Named apart from other files' two-letter names where sources are compiled together.
namespace wakeLocales
{
constexpr std::array ar{"ar-SA", "ar-AE", "ar-EG"};
constexpr std::array bg{"bg-BG"};
constexpr std::array bn{"bn-IN"};
constexpr std::array ca{"ca-ES"};
constexpr std::array cs{"cs-CZ"};
constexpr std::array da{"da-DK"};
constexpr std::array de{"de-DE", "de-AT", "de-CH"};
constexpr std::array el{"el-GR"};
constexpr std::array en{"en-US", "en-GB", "en-AU", "en-CA", "en-IN"};
constexpr std::array es{"es-ES", "es-MX", "es-US"};
constexpr std::array fa{"fa-IR"};
constexpr std::array fi{"fi-FI"};
constexpr std::array fil{"fil-PH"};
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
constexpr std::array nb{"nb-NO"};
constexpr std::array nl{"nl-NL", "nl-BE"};
// The general Norwegian code offers both written forms, Bokmål first, while `nb` and `nn` each
// list just their own.
constexpr std::array no{"nb-NO", "nn-NO"};
constexpr std::array nn{"nn-NO"};
constexpr std::array pl{"pl-PL"};
constexpr std::array pt{"pt-BR", "pt-PT"};
constexpr std::array ro{"ro-RO"};
constexpr std::array ru{"ru-RU"};
constexpr std::array sk{"sk-SK"};
constexpr std::array sv{"sv-SE"};
constexpr std::array ta{"ta-IN"};
constexpr std::array te{"te-IN"};
constexpr std::array th{"th-TH"};
constexpr std::array tr{"tr-TR"};
constexpr std::array uk{"uk-UA"};
constexpr std::array vi{"vi-VN"};
constexpr std::array yue{"yue-HK", "yue-CN"};
constexpr std::array zh{"zh-CN", "zh-Hans-CN", "zh-TW", "zh-Hant-TW", "zh-HK"};
// The script keys keep Traditional and Simplified apart, where the plain `zh` row mixes both and
// starts with the mainland locale.
constexpr std::array zhHant{"zh-Hant-TW", "zh-Hant-HK", "zh-TW"};
constexpr std::array zhHans{"zh-Hans-CN", "zh-CN"};
}

// The size is written out, so it must change with the rows: one row too many does not compile,
// while a missing one leaves an empty entry at the end.
const std::array<RecognizerLocales::LanguageLocales, 43> wakeLocalesByLanguage{{
    {"ar", wakeLocales::ar},   {"bg", wakeLocales::bg},   {"bn", wakeLocales::bn},
    {"ca", wakeLocales::ca},   {"cs", wakeLocales::cs},   {"da", wakeLocales::da},
    {"de", wakeLocales::de},   {"el", wakeLocales::el},   {"en", wakeLocales::en},
    {"es", wakeLocales::es},   {"fa", wakeLocales::fa},   {"fi", wakeLocales::fi},
    {"fil", wakeLocales::fil}, {"fr", wakeLocales::fr},   {"he", wakeLocales::he},
    {"hi", wakeLocales::hi},   {"hr", wakeLocales::hr},   {"hu", wakeLocales::hu},
    {"id", wakeLocales::id},   {"it", wakeLocales::it},   {"ja", wakeLocales::ja},
    {"ko", wakeLocales::ko},   {"ms", wakeLocales::ms},   {"nb", wakeLocales::nb},
    {"nl", wakeLocales::nl},   {"no", wakeLocales::no},   {"nn", wakeLocales::nn},
    {"pl", wakeLocales::pl},   {"pt", wakeLocales::pt},   {"ro", wakeLocales::ro},
    {"ru", wakeLocales::ru},   {"sk", wakeLocales::sk},   {"sv", wakeLocales::sv},
    {"ta", wakeLocales::ta},   {"te", wakeLocales::te},   {"th", wakeLocales::th},
    {"tr", wakeLocales::tr},   {"uk", wakeLocales::uk},   {"vi", wakeLocales::vi},
    {"yue", wakeLocales::yue}, {"zh", wakeLocales::zh},   {"zh-Hant", wakeLocales::zhHant},
    {"zh-Hans", wakeLocales::zhHans},
}};

// The locale a second speech lane listens in for a language when the user's region names none.
constexpr std::pair<const char *, const char *> secondaryLocaleByLanguage[] = {
    {"en", "en-US"}, {"ru", "ru-RU"}, {"uk", "uk-UA"}, {"es", "es-ES"},
    {"fr", "fr-FR"}, {"de", "de-DE"}, {"pt", "pt-BR"}, {"zh", "zh-CN"},
};

// A model bigger than this may not be downloaded onto a volume with less free.
constexpr qint64 kMinimumFreeBytes = std::numeric_limits<qint32>::max();
}

namespace WakeWordRecognizerLocales
{
std::span<const RecognizerLocales::LanguageLocales> preferredRecognizerLocalesByLanguage()
{
    // The table lives as long as the program, so the returned span never dangles.
    return wakeLocalesByLanguage;
}

QStringList recognizerLocaleIdentifiers(const QString &code, const QStringList &supported)
{
    return RecognizerLocales::forLanguageCode(code, supported, wakeLocalesByLanguage);
}

QStringList recognizerLocaleIdentifiers(const std::optional<QString> &preferredLanguage,
                                        const QStringList &spokenLanguages, const QStringList &supported,
                                        const QStringList &systemLanguages)
{
    QStringList list;
    if (preferredLanguage)
        list.append(recognizerLocaleIdentifiers(*preferredLanguage, supported));
    for (const QString &code : spokenLanguages) {
        // An absent wake language differs from every code, so all spoken languages are then taken.
        // The comparison is exact; repeats that slip past it are removed at the end.
        if (code != preferredLanguage)
            list.append(recognizerLocaleIdentifiers(code, supported));
    }
    // Used only when neither source gave anything. The appended "en-US" keeps the list from being
    // empty even when the desktop names no language.
    if (list.isEmpty())
        list = systemLanguages + QStringList{u"en-US"_s};
    return RecognizerLocales::deduplicated(list);
}

std::optional<QString> chooseRecognizerLocale(const SpeechRecognizerFactory &recognizers, const QStringList &candidates)
{
    const QStringList supported = recognizers.supportedLocales();
    // Recognition on this machine first; one that needs a server is the fallback.
    for (const bool requireOnDevice : {true, false}) {
        // Each pass walks the whole list, so a later candidate recognised on this machine beats an
        // earlier one that needs a server: with "uk-UA" on a server and "en-US" local, the answer
        // is "en-US".
        for (const QString &candidate : candidates) {
            // An exact match: "en_US" is passed over when the factory lists "en-US".
            if (!supported.contains(candidate))
                continue;
            // Created only to be asked what it can do; the caller gets the locale's name and not
            // this recogniser.
            const auto recognizer = recognizers.create(candidate);
            if (recognizer && recognizer->isAvailable()
                && (!requireOnDevice || recognizer->supportsOnDeviceRecognition()))
                return candidate;
        }
    }
    return std::nullopt;
}

QStringList supportedLocalesOfLanguage(const QStringList &supported, const QString &code)
{
    QStringList out;
    for (const QString &locale : supported) {
        if (RecognizerLocales::primaryLanguageCode(locale) == code)
            out.append(locale);
    }
    return out;
}

std::optional<QString> regionSubtag(const QString &identifier)
{
    static const QRegularExpression separators(u"[-_]"_s);
    static const QRegularExpression region(u"^([A-Za-z]{2}|[0-9]{3})$"_s);
    const QStringList pieces = identifier.split(separators, Qt::SkipEmptyParts);
    // Starts after the language, which would otherwise pass for a region itself: "pt" has two
    // letters too. In "zh-Hans-CN" the four-letter script fails the pattern and "CN" is returned,
    // spelled as it was given.
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        if (region.match(pieces[i]).hasMatch())
            return pieces[i];
    }
    return std::nullopt;
}

bool containsRegionSubtag(const QString &identifier)
{
    return regionSubtag(identifier).has_value();
}

QStringList keyboardInputLanguages(const QStringList &layoutLanguages)
{
    QStringList codes;
    for (const QString &language : layoutLanguages)
        codes.append(SpokenLanguagesService::normalise(language));
    return codes;
}

std::optional<QString> secondaryWakeLocale(const QString &setting, const QString &primaryLocale,
                                           const QStringList &spokenLanguages, const QStringList &keyboardLanguages,
                                           const QStringList &supported, const QString &region)
{
    const QString chosen = SpokenLanguagesService::normalise(setting);
    if (chosen == u"off"_s)
        return std::nullopt;
    // Without a primary locale this stays empty and rules out no language, since empty codes are
    // skipped anyway.
    const QString primary = primaryLocale.isEmpty() ? QString() : RecognizerLocales::primaryLanguageCode(primaryLocale);
    // Order is priority. An empty setting puts an empty code first, which the loop skips, so the
    // spoken languages lead then.
    const QStringList candidates = QStringList{chosen} + spokenLanguages + keyboardLanguages + QStringList{u"en"_s};
    for (const QString &code : candidates) {
        if (code.isEmpty() || code == primary)
            continue;
        QStringList locales = supportedLocalesOfLanguage(supported, code);
        // A language the recognisers lack gives way to the next candidate. From here on the
        // language is settled, and what follows only chooses among its locales.
        if (locales.isEmpty())
            continue;
        // The region never changes the language: with region "CH", German gives "de-CH" if
        // supported, while Ukrainian with only "uk-UA" falls through to the steps below.
        if (!region.isEmpty()) {
            for (const QString &locale : std::as_const(locales)) {
                if (regionSubtag(locale).value_or(QString()).compare(region, Qt::CaseInsensitive) == 0)
                    return locale;
            }
        }
        const auto usual = std::find_if(std::begin(secondaryLocaleByLanguage), std::end(secondaryLocaleByLanguage),
                                        [&](const auto &entry) { return code == QLatin1StringView(entry.first); });
        if (usual != std::end(secondaryLocaleByLanguage)) {
            for (const QString &locale : std::as_const(locales)) {
                // Only a copy is rewritten for the comparison: a supported "pt_BR" matches the
                // usual "pt-BR" but is returned as "pt_BR", the spelling the factory knows.
                if (QString(locale).replace(u'_', u'-') == QLatin1StringView(usual->second))
                    return locale;
            }
        }
        // Sorting makes the last resort independent of the order in which locales were listed: of
        // "it-IT" and "it-CH" it takes "it-CH". The list cannot be empty here.
        std::sort(locales.begin(), locales.end());
        return locales.constFirst();
    }
    return std::nullopt;
}

std::optional<QString> chineseScriptKey(const QString &identifier)
{
    const QString lowered = identifier.toLower();
    if (!lowered.startsWith(u"zh"_s))
        return std::nullopt;
    // The script is looked for before the region because it outranks it: "zh-Hans-HK" gives
    // "zh-Hans", though "-hk" alone would mean Traditional. Only Hong Kong and Taiwan imply a
    // script here, so "zh-CN" gives none.
    if (lowered.contains(u"hant"_s))
        return u"zh-Hant"_s;
    if (lowered.contains(u"hans"_s))
        return u"zh-Hans"_s;
    for (const QString &region : {u"-hk"_s, u"_hk"_s, u"-tw"_s, u"_tw"_s}) {
        if (lowered.contains(region))
            return u"zh-Hant"_s;
    }
    return std::nullopt;
}

bool diskAllowsDownload(std::optional<qint64> availableBytes)
{
    // Strictly more is required: a volume with exactly `kMinimumFreeBytes` free is refused.
    return !availableBytes || *availableBytes > kMinimumFreeBytes;
}

bool currentDiskAllowsDownload()
{
    const QStorageInfo volume(QDir::homePath());
    // An unreadable volume must be reported as unknown, which allows the download; Qt's byte count
    // for an invalid one is -1, which would refuse it.
    if (!volume.isValid() || !volume.isReady())
        return diskAllowsDownload(std::nullopt);
    return diskAllowsDownload(volume.bytesAvailable());
}
}
