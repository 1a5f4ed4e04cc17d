/*
 * One pass over the newest dictionary entries fills three capped lists: replacements, terms to
 * preserve and pronunciation hints. Alias rules are set aside during that pass and added last,
 * into whatever room the direct rules left. The same load also folds the raw entries into a
 * fingerprint, whose low bits become the payload's version. Because entries come newest first, the
 * newer one wins wherever two compete for a key or for the last place.
 */
#include "Voice/Roads/Text/DictionaryPolishBuilder.h"

#include "Models/DictionaryEntry.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContext.h"
#include "Voice/Roads/Text/TextKeys.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace
{
// Any fixed texts will do, so long as each category and "none" differ.
QString categoryName(const DictionaryEntry &entry)
{
    const auto category = entry.category();
    return category ? DictionaryEntry::rawValue(*category) : u"<no category>"_s;
}

// An alias rule waiting for the direct rules to finish; `key` is the lowercased `from`, the same
// form direct rules use.
struct AliasRule {
    QString from;
    QString to;
    QString key;
};

// The lists being filled, with their caps and the keys already taken.
struct Lists {
    int replacementsCap;
    int preserveCap;
    int hintsCap;
    QList<DictionaryReplacementPayload> replacements;
    QStringList preserveTerms;
    QList<DictionaryPronunciationHintPayload> hints;
    QSet<QString> replacementKeys;
    QSet<QString> preserveKeys;

    void preserve(const QString &term)
    {
        // The first spelling wins: after "Qt", a later "QT" is dropped. Terms past the cap are
        // dropped silently.
        const QString key = term.toLower();
        if (preserveTerms.size() < preserveCap && !preserveKeys.contains(key)) {
            preserveKeys.insert(key);
            preserveTerms.append(term);
        }
    }
    // True when the rule went in.
    bool replace(const QString &from, const QString &to, const QString &key)
    {
        // Checks duplicates only. Callers must test replacementsCap first, or the list grows past
        // it.
        if (replacementKeys.contains(key))
            return false;
        replacementKeys.insert(key);
        replacements.append({from, to});
        return true;
    }
    [[nodiscard]] bool full() const
    {
        // All three lists must be full, since an entry that can't add a rule may still add a term
        // or a hint. Stopping then loses no alias rules, as the replacements are at their cap too.
        return replacements.size() >= replacementsCap && preserveTerms.size() >= preserveCap && hints.size() >= hintsCap;
    }
};

template<typename T>
std::optional<T> presentUnlessEmpty(const T &list)
{
    return list.isEmpty() ? std::nullopt : std::optional<T>(list);
}
}

DictionaryPolishBuilder::DictionaryPolishBuilder(ModelContainer &container)
    : m_container(container)
{
}

DictionaryPolishBuilder::Loaded DictionaryPolishBuilder::loadEntriesAndFingerprint() const
{
    FetchDescriptor descriptor;
    // The id as second sort key fixes the order of entries added at the same moment, so an
    // unchanged dictionary gives the same lists and version.
    descriptor.sortBy = {{DictionaryEntry::AddedAt, false}, {DictionaryEntry::Id, true}};
    descriptor.limit = kFetchLimit;
    StoreError error;
    Loaded loaded;
    loaded.entries = m_container.mainContext().fetch<DictionaryEntry>(descriptor, &error);
    // A failed read is reported like an empty dictionary; the caller tests only for an empty list.
    if (error.isSet() || loaded.entries.isEmpty())
        return {};

    // The raw stored texts, so any edit of an entry moves the version.
    quint64 h = static_cast<quint64>(loaded.entries.size());
    // Source and category are folded in although neither is sent, so the version can move while
    // the lists stay the same.
    for (const auto &entry : std::as_const(loaded.entries)) {
        h = TextKeys::fold(h, TextKeys::epochSeconds(entry->addedAt()));
        h = TextKeys::fold(h, TextKeys::fnvFold(entry->id().toString(QUuid::WithoutBraces).toUpper()));
        h = TextKeys::fold(h, TextKeys::fnvFold(entry->term()));
        h = TextKeys::fold(h, TextKeys::fnvFold(entry->replacement()));
        h = TextKeys::fold(h, TextKeys::fnvFold(entry->soundsLike()));
        h = TextKeys::fold(h, TextKeys::fnvFold(entry->aliases()));
        h = TextKeys::fold(h, TextKeys::fnvFold(DictionaryEntry::rawValue(entry->source())));
        h = TextKeys::fold(h, TextKeys::fnvFold(categoryName(*entry)));
    }
    loaded.fingerprint = h;
    return loaded;
}

std::optional<DictionaryPayload> DictionaryPolishBuilder::dictionaryPayload(int replacementsCap, int preserveCap,
                                                                            int hintsCap) const
{
    const Loaded loaded = loadEntriesAndFingerprint();
    if (loaded.entries.isEmpty())
        return std::nullopt;

    Lists lists{replacementsCap, preserveCap, hintsCap, {}, {}, {}, {}, {}};
    QList<AliasRule> aliasRules;
    for (const auto &entry : loaded.entries) {
        const QString term = TextKeys::normalised(entry->term());
        if (term.isEmpty())
            continue;
        const QString replacement = TextKeys::normalised(entry->replacement());
        const QString soundsLike = TextKeys::normalised(entry->soundsLike());
        // The comparison is case-sensitive: "iphone" to "iPhone" is a rule, while a term whose
        // replacement is identical is merely preserved.
        const bool isRule = !replacement.isEmpty() && replacement != term;

        if (isRule) {
            // A rule whose term a newer entry already took adds nothing, not even its target.
            if (lists.replacements.size() < replacementsCap && lists.replace(term, replacement, term.toLower()))
                lists.preserve(replacement);
        } else {
            lists.preserve(term);
        }
        // Independent of the rule above: the hint is kept even when the rule was refused, and it
        // names the term, not the replacement.
        if (!soundsLike.isEmpty() && lists.hints.size() < hintsCap)
            lists.hints.append({term, soundsLike});

        // Aliases point straight at the final text, so nothing has to be replaced twice. For term
        // "k8s", replacement "Kubernetes" and alias "kube", the rule is "kube" to "Kubernetes".
        const QString canonical = isRule ? replacement : term;
        for (const QString &piece : DictionaryEntry::splitAliases(entry->aliases())) {
            const QString alias = TextKeys::normalised(piece);
            if (alias.isEmpty())
                continue;
            lists.preserve(alias);
            if (alias != canonical)
                aliasRules.append({alias, canonical, alias.toLower()});
        }
        if (lists.full())
            break;
    }
    // Alias rules come after every direct rule, so a direct rule always wins their key.
    for (const AliasRule &rule : std::as_const(aliasRules)) {
        if (lists.replacements.size() >= replacementsCap)
            break;
        // The result is ignored on purpose: a taken key just skips this alias and the next one
        // gets its chance.
        lists.replace(rule.from, rule.to, rule.key);
    }

    DictionaryPayload payload;
    payload.replacements = presentUnlessEmpty(lists.replacements);
    payload.preserveTerms = presentUnlessEmpty(lists.preserveTerms);
    payload.pronunciationHints = presentUnlessEmpty(lists.hints);
    // Masking also keeps the signed value from going negative. A fingerprint of 2^53 + 5 becomes
    // version 5.
    payload.version = static_cast<qint64>(loaded.fingerprint & kVersionMask);
    if (payload.isEmpty())
        return std::nullopt;
    return payload;
}
