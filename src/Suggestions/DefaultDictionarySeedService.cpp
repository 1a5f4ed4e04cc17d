/*
 * Makes sure the dictionary holds two rules that replace a misheard term with the brand name, and
 * records in the settings that this is done. A run stops at the first step that fails and leaves
 * the settings flags unset, so the next call goes through both rules again; rules already stored
 * are then updated in place.
 */
#include "Suggestions/DefaultDictionarySeedService.h"

#include "Suggestions/SuggestionsSettings.h"
#include "Core/Clock.h"
#include "Core/SettingsStore.h"
#include "Models/DictionaryEntry.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContext.h"

using namespace Qt::StringLiterals;

void DefaultDictionarySeedService::seedIfNeeded(ModelContainer &container, SettingsStore &defaults, Clock &clock)
{
    if (defaults.get(SuggestionsSettings::defaultSeeds))
        return;
    ModelContext &context = container.mainContext();
    const QString brand = u"Nolvar"_s;
    const QString first = QString::fromLatin1(firstMishearing);
    const QString second = QString::fromLatin1(secondMishearing);
    const QDateTime now = clock.now();
    if (!ensureBrandRule(first, brand, first, context, now))
        return;
    if (!ensureBrandRule(second, brand, second, context, now))
        return;
    // The flags come after the save: set earlier, they would block a new try when the save fails.
    if (!context.save())
        return;
    defaults.set(SuggestionsSettings::previousDefaultSeeds, true);
    defaults.set(SuggestionsSettings::defaultSeeds, true);
}

bool DefaultDictionarySeedService::ensureBrandRule(const QString &term, const QString &replacement,
                                                   const QString &soundsLike, ModelContext &context,
                                                   const QDateTime &now)
{
    StoreError error;
    const auto matches = context.fetch<DictionaryEntry>(
        FetchDescriptor{Predicate::equal(DictionaryEntry::Term, term) || Predicate::equal(DictionaryEntry::Term, term.toLower()),
                        {},
                        10},
        &error);
    // A failed fetch must not pass for an empty result, which would insert a second entry for the
    // term.
    if (error.isSet())
        return false;
    if (!matches.isEmpty()) {
        const auto &entry = matches.first();
        // An entry found under the lower-case term takes on the spelling given here.
        entry->setTerm(term);
        entry->setReplacement(replacement);
        entry->setSource(DictionaryEntry::Source::taught);
        entry->setCategory(DictionaryEntry::Category::brand);
        // Existing text stays; blanks alone count as empty.
        if (entry->soundsLike().trimmed().isEmpty())
            entry->setSoundsLike(soundsLike);
        return true;
    }
    context.insert(std::make_shared<DictionaryEntry>(QUuid::createUuid(), term, replacement, now,
                                                     DictionaryEntry::Source::taught, DictionaryEntry::Category::brand,
                                                     QString(), soundsLike));
    return true;
}
