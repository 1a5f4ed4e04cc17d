#include "Voice/Roads/Context/DictionaryAutoLearnService.h"

#include "Core/Clock.h"
#include "Models/DictionaryEntry.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContext.h"
#include "Suggestions/WordText.h"
#include "Voice/Roads/Context/ContextLogging.h"
#include "Voice/Roads/Context/NameTagger.h"

#include <QSet>
#include <QUuid>

#include <algorithm>

namespace
{
// Names the polish wrote that the transcript does not hold in any letter case, even inside a
// longer word; each lower-cased name once.
QStringList newNames(const QString &transcript, const QString &polished)
{
    const QString heard = WordText::lowercased(transcript);
    QStringList names;
    QSet<QString> taken;
    for (const QString &name : NameTagger::titleCaseNouns(polished)) {
        const QString key = WordText::lowercased(name);
        if (heard.contains(key) || taken.contains(key))
            continue;
        taken.insert(key);
        names.append(name);
    }
    return names;
}
}

DictionaryAutoLearnService::DictionaryAutoLearnService(ModelContainer &container, Clock &clock)
    : m_container(container)
    , m_clock(clock)
{
}

void DictionaryAutoLearnService::observe(const QString &transcript, const QString &polished)
{
    pruneStaleCandidates();
    const QStringList names = newNames(WordText::composed(transcript), WordText::composed(polished));
    if (names.isEmpty())
        return;

    ModelContext &context = m_container.mainContext();
    // A failed read makes every name look new to the dictionary.
    QSet<QString> knownTerms;
    for (const auto &entry : context.fetch<DictionaryEntry>()) {
        const QString known = WordText::lowercased(entry->term()).trimmed();
        if (!known.isEmpty())
            knownTerms.insert(known);
    }

    const QDateTime now = m_clock.now();
    for (const QString &name : names) {
        // The polished form is both the term and its written form.
        const QString term = WordText::composed(name).trimmed();
        if (term.isEmpty())
            continue;
        const QString key = WordText::lowercased(term);
        if (knownTerms.contains(key))
            continue;
        const auto pending = m_pendingCandidates.constFind(key);
        if (pending == m_pendingCandidates.cend()) {
            m_pendingCandidates.insert(key, Candidate{now, term, term});
            continue;
        }
        // The first form seen becomes the term and this one the written form: when their letter
        // case differs, the dictionary treats the entry as a replacement.
        context.insert(std::make_shared<DictionaryEntry>(QUuid::createUuid(), pending->term, term, now,
                                                         DictionaryEntry::Source::automatic, std::nullopt, QString(),
                                                         QString()));
        m_pendingCandidates.erase(pending);
    }

    if (context.hasChanges()) {
        StoreError error;
        if (!context.save(&error))
            qCWarning(lcVoiceContext) << "learned dictionary entries were not saved:" << error.message;
    }
}

void DictionaryAutoLearnService::pruneStaleCandidates()
{
    const QDateTime oldest = m_clock.now().addSecs(-PendingLifetimeSeconds);
    m_pendingCandidates.removeIf([&oldest](const auto &entry) { return entry.value().firstSeenAt < oldest; });
    if (m_pendingCandidates.size() <= MaxPending)
        return;
    QList<QDateTime> seen;
    seen.reserve(m_pendingCandidates.size());
    for (const auto &candidate : std::as_const(m_pendingCandidates))
        seen.append(candidate.firstSeenAt);
    std::nth_element(seen.begin(), seen.begin() + (MaxPending - 1), seen.end(), std::greater<>());
    const QDateTime cutoff = seen.at(MaxPending - 1);
    // Keeps the newest; among candidates first seen at the cut-off instant, whichever come first.
    qsizetype atCutoff = std::count_if(seen.begin(), seen.begin() + MaxPending,
                                       [&cutoff](const QDateTime &at) { return at == cutoff; });
    m_pendingCandidates.removeIf([&](const auto &entry) {
        const QDateTime &at = entry.value().firstSeenAt;
        if (at > cutoff)
            return false;
        if (at == cutoff && atCutoff > 0) {
            --atCutoff;
            return false;
        }
        return true;
    });
}
