/*
 * Builds the lists of wake phrases from the built-in vocabulary, the user's languages, the user's
 * own phrases and those set per application. `defaultWakeWords()` is the base the other lists add
 * to or filter. Lists needed often go through `cached()`, which ties each to `m_version`; settings
 * and per-application phrases are read only while a list is built, so `invalidateWakeWordsCache()`
 * must follow a change to either. Separate mutexes guard the per-application map and each cached
 * list, and none is held while a list is being built.
 */
#include "Voice/Listening/WakeWord/WakeWordLexicon.h"

#include "Apps/Services/PerAppSettingsService.h"
#include "Core/GraphemeText.h"
#include "Core/SettingsStore.h"
#include "Voice/Shared/ContextSettings.h"
#include "Voice/Shared/SpokenLanguagesService.h"
#include "Voice/Listening/WakeWord/WakeWordMatching.h"
#include "Voice/Shared/WakeWordSettings.h"
#include "Voice/Listening/WakeWord/WakeWordStaticBrandLexicon.h"
#include "Voice/Listening/WakeWord/WakeWordVocabulary.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QSet>

namespace
{
// User-supplied lists are bounded, and a one-letter phrase would fire on every other word.
constexpr qsizetype kMaxCustomWakeWords = 50;
// Applied to the normalised phrase, so surrounding characters that normalising removes do not
// count.
constexpr qsizetype kMinCustomWakeWordLength = 2;

// A JSON array made only of strings; anything else reads as absent.
std::optional<QStringList> stringArray(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    QStringList strings;
    // One element of another type rejects the whole array: ["hey", 1] gives nothing, while []
    // gives an empty list.
    for (const QJsonValue &value : document.array()) {
        if (!value.isString())
            return std::nullopt;
        strings.append(value.toString());
    }
    return strings;
}

bool longEnough(const QString &normal)
{
    return GraphemeText::count(normal) >= kMinCustomWakeWordLength;
}
}

WakeWordLexicon::WakeWordLexicon(SettingsStore &settings, std::function<QStringList()> systemLanguages)
    : m_settings(settings)
    , m_systemLanguages(std::move(systemLanguages))
{
}

QStringList WakeWordLexicon::storedSpokenLanguages() const
{
    const std::optional<QStringList> stored = stringArray(m_settings.get(ContextSettings::spokenLanguages));
    QStringList codes;
    for (const QString &code : stored.value_or(QStringList()))
        codes.append(SpokenLanguagesService::normalise(code));
    return codes;
}

// A value of nothing but spaces counts as unset, so `ensureWakeWordPreferredLanguagePinned()` may
// still fill it in.
std::optional<QString> WakeWordLexicon::storedWakeWordPreferredLanguage() const
{
    const QString stored = m_settings.get(ContextSettings::wakeWordPreferredLanguage).trimmed().toLower();
    if (stored.isEmpty())
        return std::nullopt;
    return stored;
}

// The spoken languages come before the desktop's. The system callback may be empty, in which case
// only the stored ones count.
QStringList WakeWordLexicon::defaultLanguageCodes() const
{
    QStringList codes = storedSpokenLanguages();
    // The desktop's languages always count, even when the user did not list them.
    for (const QString &language : m_systemLanguages ? m_systemLanguages() : QStringList())
        codes.append(SpokenLanguagesService::normalise(language));
    return WakeWordMatching::deduplicated(codes);
}

QStringList WakeWordLexicon::defaultWakeWords() const
{
    QStringList words = WakeWordVocabulary::baseWakeWords();
    const auto &languages = WakeWordVocabulary::languageWakeWords();
    const auto &garbles = WakeWordVocabulary::languageGarbleAliases();
    for (const QString &code : defaultLanguageCodes()) {
        const auto listed = languages.constFind(code);
        // A language without a list of its own gets phrases from `fallbackWakeWords()`; a code
        // without mishearings adds none.
        words += listed != languages.constEnd() ? *listed : WakeWordVocabulary::fallbackWakeWords(code);
        words += garbles.value(code);
    }
    // The wake language's mishearings count even when it is no longer spoken.
    const QString preferred =
        SpokenLanguagesService::normalise(m_settings.get(ContextSettings::wakeWordPreferredLanguage));
    if (!preferred.isEmpty())
        words += garbles.value(preferred);
    return WakeWordMatching::deduplicated(words);
}

// Keeps the first 50 usable phrases in the user's order. Too short, built-in and repeated ones are
// skipped without counting towards the limit, so 60 phrases of which 10 are built in still give
// 50. Comparison is on the normalised form, which is also what is returned.
QStringList WakeWordLexicon::sanitiseCustomWakeWords(const QStringList &phrases) const
{
    const QStringList defaults = defaultWakeWords();
    const QSet<QString> builtIn(defaults.cbegin(), defaults.cend());
    QSet<QString> taken;
    QStringList kept;
    for (const QString &phrase : phrases) {
        if (kept.size() >= kMaxCustomWakeWords)
            break;
        const QString normal = WakeWordStaticBrandLexicon::normalise(phrase);
        if (!longEnough(normal) || builtIn.contains(normal) || taken.contains(normal))
            continue;
        taken.insert(normal);
        kept.append(normal);
    }
    return kept;
}

// Cleaned on reading, and the stored list is left alone: a phrase that becomes built in when a
// language is added drops out here, and returns if that language goes.
QStringList WakeWordLexicon::extendedBrandWakeWords() const
{
    const std::optional<QStringList> stored =
        stringArray(m_settings.get(WakeWordSettings::extendedBrandWakeWords).toUtf8());
    if (!stored || stored->isEmpty())
        return {};
    return sanitiseCustomWakeWords(*stored);
}

// Phrases here are neither capped nor checked against the built-in ones, and repeats stay, so the
// callers deduplicate. They come in no fixed order, because `QHash` has none.
QStringList WakeWordLexicon::allPerAppWakeWords() const
{
    QHash<QString, QStringList> perApp;
    {
        // The map is copied under the lock, which is cheap as `QHash` shares its data, and
        // normalised after the lock is released.
        QMutexLocker lock(&m_perAppMutex);
        perApp = m_perApp;
    }
    QStringList words;
    for (const QStringList &phrases : std::as_const(perApp)) {
        for (const QString &phrase : phrases) {
            const QString normal = WakeWordStaticBrandLexicon::normalise(phrase);
            if (longEnough(normal))
                words.append(normal);
        }
    }
    return words;
}

// Unlike `allPerAppWakeWords()`, this leaves out phrases that are already built in. An unknown or
// empty application gives an empty list.
QStringList WakeWordLexicon::loadPerAppWakeWords(const QString &applicationID) const
{
    if (applicationID.isEmpty())
        return {};
    std::optional<QStringList> configured;
    {
        QMutexLocker lock(&m_perAppMutex);
        const auto found = m_perApp.constFind(applicationID);
        if (found != m_perApp.constEnd())
            configured = *found;
    }
    return configured ? sanitiseCustomWakeWords(*configured) : QStringList();
}

QStringList WakeWordLexicon::cached(CachedList &cache, const std::function<QStringList()> &build) const
{
    // Read before building. If an invalidation comes during the build, the list is stored under
    // the old version and the next reader builds again; reading the version afterwards would mark
    // outdated phrases as current.
    const quint64 version = m_version.load();
    {
        QMutexLocker lock(&cache.mutex);
        if (cache.words && cache.words->first == version)
            return cache.words->second;
    }
    // Built without the lock: two readers may both build, and the last one's list stays.
    QStringList words = build();
    QMutexLocker lock(&cache.mutex);
    cache.words = std::make_pair(version, words);
    return words;
}

QStringList WakeWordLexicon::currentWakeWords() const
{
    return cached(m_current, [this] {
        return WakeWordMatching::deduplicated(defaultWakeWords() + extendedBrandWakeWords() + allPerAppWakeWords());
    });
}

// The build calls `currentWakeWords()`, which locks its own cache; the two mutexes are never held
// together.
QStringList WakeWordLexicon::currentWakeWordsSortedByLengthDesc() const
{
    return cached(m_currentSorted, [this] { return WakeWordMatching::longestFirst(currentWakeWords()); });
}

QStringList WakeWordLexicon::staticBrandWakeWordsSortedByLengthDesc() const
{
    // Filters the built-in phrases only, so the user's own phrases do not appear here.
    return cached(m_staticBrandSorted, [this] {
        QStringList brand;
        for (const QString &word : defaultWakeWords()) {
            if (WakeWordStaticBrandLexicon::isIsolatedFullStaticBrand(word))
                brand.append(word);
        }
        return WakeWordMatching::longestFirst(brand);
    });
}

// Adds the per-application phrases to the static brand ones; the extended brand phrases are not
// part of it.
QStringList WakeWordLexicon::anchoredUserAndBrandWakeWordsSortedByLengthDesc() const
{
    return cached(m_anchoredUserAndBrandSorted, [this] {
        return WakeWordMatching::longestFirst(
            WakeWordMatching::deduplicated(staticBrandWakeWordsSortedByLengthDesc() + allPerAppWakeWords()));
    });
}

QStringList WakeWordLexicon::brandAndExtendedWakeWords() const
{
    return WakeWordMatching::deduplicated(defaultWakeWords() + extendedBrandWakeWords());
}

void WakeWordLexicon::invalidateWakeWordsCache()
{
    // The new version alone makes each cached list outdated, including `m_current`, which is not
    // cleared below. It is raised before the clearing, so a list stored in between still fails the
    // version check if it was begun earlier.
    ++m_version;
    for (CachedList *cache : {&m_currentSorted, &m_staticBrandSorted, &m_anchoredUserAndBrandSorted}) {
        QMutexLocker lock(&cache->mutex);
        cache->words.reset();
    }
}

// Does not invalidate the cached lists. Call `invalidateWakeWordsCache()` after this, not before:
// a list built in between would hold the old phrases under the new version.
void WakeWordLexicon::setPerAppWakeWords(const QHash<QString, QStringList> &wakeWordsByApplication)
{
    QMutexLocker lock(&m_perAppMutex);
    m_perApp = wakeWordsByApplication;
}

QHash<QString, QStringList> WakeWordLexicon::perAppWakeWords(const PerAppSettingsService &perApp)
{
    QHash<QString, QStringList> words;
    for (auto it = perApp.allSettings().cbegin(); it != perApp.allSettings().cend(); ++it)
        words.insert(it.key(), it.value().wakeWordsOverride);
    return words;
}

// Fixes the wake language to the first spoken one, so that later changes to the spoken list do not
// move it. A stored choice is never overwritten, and with no spoken languages it stays unset.
void WakeWordLexicon::ensureWakeWordPreferredLanguagePinned()
{
    if (storedWakeWordPreferredLanguage())
        return;
    const QStringList spoken = storedSpokenLanguages();
    if (!spoken.isEmpty())
        m_settings.set(ContextSettings::wakeWordPreferredLanguage, spoken.first());
}

// Moves the old phrase list into the extended brand phrases, replacing what is stored there. A
// legacy value that is empty or not an array of strings is dropped, and `legacyCustomWakeWords` is
// cleared without being read.
void WakeWordLexicon::performLegacyMigrationIfNeeded()
{
    if (m_settings.get(WakeWordSettings::wakeWordsMigrationV2Done))
        return;
    if (m_settings.isSet(WakeWordSettings::legacyWakeWords)) {
        const std::optional<QStringList> legacy =
            stringArray(m_settings.get(WakeWordSettings::legacyWakeWords).toUtf8());
        if (legacy && !legacy->isEmpty()) {
            const QByteArray json = QJsonDocument(QJsonArray::fromStringList(*legacy)).toJson(QJsonDocument::Compact);
            m_settings.set(WakeWordSettings::extendedBrandWakeWords, QString::fromUtf8(json));
        }
    }
    m_settings.reset(WakeWordSettings::legacyWakeWords);
    m_settings.reset(WakeWordSettings::legacyCustomWakeWords);
    // Set last, so an interrupted migration runs again. By then the legacy list may be gone, and
    // the phrases already moved stay as they are.
    m_settings.set(WakeWordSettings::wakeWordsMigrationV2Done, true);
    invalidateWakeWordsCache();
}
