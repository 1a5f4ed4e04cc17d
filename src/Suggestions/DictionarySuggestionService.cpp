#include "Suggestions/DictionarySuggestionService.h"

#include "Suggestions/SuggestionsSettings.h"
#include "Core/BlankText.h"
#include "Core/SettingsStore.h"
#include "Models/DictionaryEntry.h"
#include "Models/KeyboardDictation.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContext.h"
#include "Suggestions/WordText.h"

#include <QHash>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
constexpr int historyDays = 14;
constexpr int fewestDictations = 3;
constexpr int fewestOccurrences = 3;
constexpr int shortestWord = 4;
constexpr int neighbourhood = 3;
constexpr int largestLengthDifference = 1;
constexpr int largestDistance = 2;
constexpr int dismissalDays = 30;
constexpr int mostNewSuggestions = 10;

struct PairKey {
    QString termLower;
    QString replacementLower;
    friend bool operator==(const PairKey &, const PairKey &) = default;
};

size_t qHash(const PairKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.termLower, key.replacementLower);
}

struct AggregatedPair {
    PairKey key;
    QString termOriginal;
    QString replacementOriginal;
    QList<QDateTime> dates;
};

struct Word {
    QString original;
    QString lower;
    QStringList characters;
};

QList<Word> wordsOf(const QString &text)
{
    QList<Word> result;
    for (const QString &word : WordText::words(text)) {
        const QString lower = WordText::lowercased(word);
        result.append(Word{word, lower, WordText::characters(lower)});
    }
    return result;
}

// The distance is worked out only when the cheap length tests pass.
bool isCloseEnough(const Word &heard, const Word &written)
{
    const auto shorter = std::min(heard.characters.size(), written.characters.size());
    const auto difference = std::abs(heard.characters.size() - written.characters.size());
    return shorter >= shortestWord && difference <= largestLengthDifference
        && WordText::editDistance(heard.characters, written.characters) <= largestDistance;
}

PairKey keyOf(const QString &term, const QString &replacement)
{
    return PairKey{WordText::lowercased(term), WordText::lowercased(replacement)};
}
}

DictionarySuggestionService::DictionarySuggestionService(ModelContainer &container, const UserCalendar &calendar,
                                                         Clock &clock, SettingsStore &defaults, QObject *parent)
    : QObject(parent)
    , m_container(container)
    , m_calendar(calendar)
    , m_clock(clock)
    , m_defaults(defaults)
{
}

DictionarySuggestionService::~DictionarySuggestionService()
{
    stopPeriodicScan();
}

void DictionarySuggestionService::scanIfStale()
{
    const QDateTime now = m_clock.now();
    const QDateTime last = m_defaults.get(SuggestionsSettings::lastScan);
    // A stored time in the future also counts as fresh.
    if (last.isValid() && last.msecsTo(now) < scanIntervalMs)
        return;
    scan(now);
    m_defaults.set(SuggestionsSettings::lastScan, now);
}

void DictionarySuggestionService::startPeriodicScan()
{
    stopPeriodicScan();
    m_timer = m_clock.scheduleRepeating(scanIntervalMs, this, [this] { scanIfStale(); });
}

void DictionarySuggestionService::stopPeriodicScan()
{
    if (const auto timer = std::exchange(m_timer, std::nullopt))
        m_clock.cancel(*timer);
}

QList<QPair<QString, QString>> DictionarySuggestionService::extractPairs(const QString &transcript,
                                                                         const QString &polished)
{
    const QList<Word> heard = wordsOf(transcript);
    const QList<Word> written = wordsOf(polished);
    if (heard.isEmpty() || written.isEmpty())
        return {};
    QSet<QString> heardSet;
    QSet<QString> writtenSet;
    for (const auto &word : heard)
        heardSet.insert(word.lower);
    for (const auto &word : written)
        writtenSet.insert(word.lower);

    QList<QPair<QString, QString>> pairs;
    for (qsizetype i = 0; i < heard.size(); ++i) {
        const Word &candidate = heard.at(i);
        // A word that survived polishing, or one too short to judge, is no correction.
        if (writtenSet.contains(candidate.lower) || candidate.characters.size() < shortestWord)
            continue;
        const qsizetype first = std::max<qsizetype>(0, i - neighbourhood);
        const qsizetype last = std::min<qsizetype>(i + neighbourhood, written.size() - 1);
        for (qsizetype j = first; j <= last; ++j) {
            const Word &replacement = written.at(j);
            if (replacement.lower == candidate.lower || replacement.characters.size() < shortestWord
                || heardSet.contains(replacement.lower))
                continue;
            if (isCloseEnough(candidate, replacement)) {
                pairs.append({candidate.original, replacement.original});
                break;
            }
        }
    }
    return pairs;
}

void DictionarySuggestionService::scan(const QDateTime &now)
{
    const auto historyLimit = m_calendar.addingDays(now, -historyDays);
    if (!historyLimit)
        return;
    ModelContext &context = m_container.mainContext();
    const auto dictations = context.fetch<KeyboardDictation>(
        FetchDescriptor{Predicate::compare(KeyboardDictation::CreatedAt, Predicate::Op::GreaterOrEqual, *historyLimit), {}, -1});
    if (dictations.size() < fewestDictations)
        return;

    QList<AggregatedPair> aggregated;
    QHash<PairKey, qsizetype> indexOf;
    for (const auto &dictation : dictations) {
        for (const auto &[term, replacement] : extractPairs(dictation->transcript(), dictation->polishedText())) {
            const PairKey key = keyOf(term, replacement);
            if (const auto found = indexOf.constFind(key); found != indexOf.cend()) {
                aggregated[*found].dates.append(dictation->createdAt());
            } else {
                indexOf.insert(key, aggregated.size());
                aggregated.append(AggregatedPair{key, term, replacement, {dictation->createdAt()}});
            }
        }
    }
    aggregated.erase(std::remove_if(aggregated.begin(), aggregated.end(),
                                    [](const auto &pair) { return pair.dates.size() < fewestOccurrences; }),
                     aggregated.end());
    if (aggregated.isEmpty())
        return;

    QSet<QString> knownTerms;
    for (const auto &entry : context.fetch<DictionaryEntry>()) {
        const QString term = BlankText::trimmed(WordText::lowercased(entry->term()));
        if (!term.isEmpty())
            knownTerms.insert(term);
    }
    const QDateTime dismissalLimit = m_calendar.addingDays(now, -dismissalDays).value_or(distantPast());
    QSet<PairKey> recentlyDismissed;
    QSet<PairKey> pending;
    for (const auto &suggestion : context.fetch<DictionarySuggestion>()) {
        const PairKey key = keyOf(suggestion->candidate(), suggestion->replacement());
        const auto dismissedAt = suggestion->dismissedAt();
        if (suggestion->status() == DictionarySuggestion::Status::dismissed && dismissedAt && *dismissedAt >= dismissalLimit)
            recentlyDismissed.insert(key);
        else if (suggestion->status() == DictionarySuggestion::Status::pending)
            pending.insert(key);
    }

    std::stable_sort(aggregated.begin(), aggregated.end(),
                     [](const auto &left, const auto &right) { return left.dates.size() > right.dates.size(); });
    int created = 0;
    for (const auto &pair : std::as_const(aggregated)) {
        if (knownTerms.contains(pair.key.termLower) || recentlyDismissed.contains(pair.key) || pending.contains(pair.key))
            continue;
        context.insert(std::make_shared<DictionarySuggestion>(QUuid::createUuid(), pair.termOriginal, pair.replacementOriginal,
                                                              DictionarySuggestion::Kind::replacement, pair.dates, now,
                                                              DictionarySuggestion::Status::pending, std::nullopt));
        if (++created == mostNewSuggestions)
            break;
    }
    if (context.hasChanges())
        context.save();
}

void DictionarySuggestionService::accept(const std::shared_ptr<DictionarySuggestion> &suggestion)
{
    if (!suggestion || suggestion->status() != DictionarySuggestion::Status::pending)
        return;
    ModelContext &context = m_container.mainContext();
    const QString term = WordText::composed(suggestion->candidate()).trimmed();
    const QString replacement = WordText::composed(suggestion->replacement()).trimmed();
    if (!term.isEmpty() && !replacement.isEmpty()) {
        const QString termLower = WordText::lowercased(term);
        const auto entries = context.fetch<DictionaryEntry>();
        const bool known = std::any_of(entries.cbegin(), entries.cend(), [&](const auto &entry) {
            return WordText::lowercased(entry->term()).trimmed() == termLower;
        });
        // An existing entry wins, even with another replacement: the user wrote that one.
        if (!known) {
            context.insert(std::make_shared<DictionaryEntry>(QUuid::createUuid(), term, replacement, m_clock.now(),
                                                             DictionaryEntry::Source::taught, std::nullopt, QString(),
                                                             QString()));
        }
    }
    suggestion->setStatus(DictionarySuggestion::Status::accepted);
    context.save();
}

void DictionarySuggestionService::dismiss(const std::shared_ptr<DictionarySuggestion> &suggestion)
{
    if (!suggestion || suggestion->status() != DictionarySuggestion::Status::pending)
        return;
    suggestion->setStatus(DictionarySuggestion::Status::dismissed);
    suggestion->setDismissedAt(m_clock.now());
    m_container.mainContext().save();
}
