/*
 * Applies the user's dictionary rules to a text on this side, without a remote request. apply()
 * reloads the rules on every call, hands their fingerprint to the pattern store, then runs the
 * rules one after another, newest entry first, each on the output of the one before. restoreCase()
 * fits every inserted replacement to the casing of the words it replaces. A time budget may end
 * the run early, with the text as far as it got.
 */
#include "Voice/Roads/Text/RegexReplacementApplier.h"

#include "Core/Clock.h"
#include "Core/GraphemeText.h"
#include "Models/DictionaryEntry.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContext.h"
#include "Voice/Roads/Text/TextKeys.h"

#include <QRegularExpression>
#include <QSet>

using namespace Qt::StringLiterals;

namespace
{
// Case tests on user-perceived characters: upper case when upper-casing leaves it alone and
// lower-casing changes it (so it is cased at all); lower case likewise.
bool isUpper(const QString &character)
{
    // A digit or punctuation mark is unchanged by both conversions, so it is neither upper nor
    // lower case.
    return character == character.toUpper() && character != character.toLower();
}

bool isLower(const QString &character)
{
    return character == character.toLower() && character != character.toUpper();
}

bool isLetter(const QString &character)
{
    // Looks at the first full code point, so letters stored as surrogate pairs count too. The
    // empty test guards constFirst().
    return !character.isEmpty() && QChar::isLetter(character.toUcs4().constFirst());
}

bool isMixed(const QStringList &characters)
{
    const bool anyUpper = std::any_of(characters.cbegin(), characters.cend(), isUpper);
    const bool anyLower = std::any_of(characters.cbegin(), characters.cend(), isLower);
    return anyUpper && anyLower;
}

// One hex digit or an "s" of either case: such a term would eat marker digits and plurals.
bool isReservedSingleCharacter(const QString &term)
{
    static const QRegularExpression reserved(u"^[Ss0-9a-fA-F]$"_s);
    return term.size() == 1 && reserved.match(term).hasMatch();
}

bool hasWhitespace(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
}
}

RegexReplacementApplier::RegexReplacementApplier(ModelContainer &container, Clock &clock)
    : m_container(container)
    , m_clock(clock)
{
}

RegexReplacementApplier::RuleSet RegexReplacementApplier::loadRulesAndFingerprint() const
{
    FetchDescriptor descriptor;
    descriptor.sortBy = {{DictionaryEntry::AddedAt, false}, {DictionaryEntry::Id, true}};
    descriptor.limit = kFetchLimit;
    StoreError error;
    const auto entries = m_container.mainContext().fetch<DictionaryEntry>(descriptor, &error);
    // An unreadable store yields no rules, and apply() then returns its text untouched.
    if (error.isSet())
        return {};

    RuleSet set;
    // Starts from the number of fetched entries, skipped ones included, so adding an entry that
    // makes no rule can still move the fingerprint.
    quint64 h = static_cast<quint64>(entries.size());
    QSet<QString> taken;
    for (const auto &entry : entries) {
        // Entries with the automatic source make no rule here, and they don't take their term from
        // an entry that could.
        if (entry->source() == DictionaryEntry::Source::automatic)
            continue;
        const QString term = TextKeys::normalised(entry->term());
        const QString replacement = TextKeys::normalised(entry->replacement());
        // The term and replacement are compared with their case, so a rule that only fixes
        // capitals, such as "iphone" to "iPhone", stays.
        if (term.isEmpty() || replacement.isEmpty() || isReservedSingleCharacter(term) || term == replacement
            || hasWhitespace(term))
            continue;
        // Only a row that became a rule takes its term: an older row may still serve it.
        const QString key = term.toLower();
        if (taken.contains(key))
            continue;
        taken.insert(key);
        set.rules.append({term, replacement});
        h = TextKeys::fold(h, TextKeys::fnvFold(term));
        h = TextKeys::fold(h, TextKeys::fnvFold(replacement));
        h = TextKeys::fold(h, TextKeys::fnvFold(entry->aliases()));
        h = TextKeys::fold(h, TextKeys::epochSeconds(entry->addedAt()));
    }
    set.fingerprint = h;
    return set;
}

QString RegexReplacementApplier::apply(const QString &text)
{
    if (text.isEmpty())
        return text;
    const RuleSet set = loadRulesAndFingerprint();
    if (set.rules.isEmpty())
        return text;
    // Must come before the first pattern() call, so that m_patterns knows which rule set the
    // requests belong to.
    m_patterns.adopt(set.fingerprint);

    // An "e" followed by a combining accent becomes the single "é", so both spellings read alike
    // to the patterns. The result is in this form even if no rule matched.
    QString working = text.normalized(QString::NormalizationForm_C);
    // One budget for the whole call, not one per rule; the monotonic clock keeps system time
    // changes out of it.
    const qint64 deadline = m_clock.monotonicMs() + kBudgetMs;
    for (const Rule &rule : set.rules) {
        if (const auto pattern = m_patterns.pattern(rule.from)) {
            QList<QRegularExpressionMatch> matches;
            auto found = pattern->globalMatch(working);
            while (found.hasNext())
                matches.append(found.next());
            // From the last match back, so the earlier ranges stay valid. The replacement goes in
            // literally: "$1" or a backslash in it is text, not a template.
            for (auto it = matches.crbegin(); it != matches.crend(); ++it)
                working.replace(it->capturedStart(), it->capturedLength(), restoreCase(rule.to, it->captured()));
        }
        // Tested after a rule is done, so the first rule runs in any case and the text returned is
        // never half replaced by a rule. The rules left out are those from older entries.
        if (m_clock.monotonicMs() > deadline)
            return working;
    }
    return working;
}

// For "kubernetes", a match of "KUBE" gives "KUBERNETES", "Kube" gives "Kubernetes" and "kube"
// leaves it as it is. A replacement with mixed case, such as "iPhone", is inserted unchanged.
QString RegexReplacementApplier::restoreCase(const QString &replacement, const QString &matched)
{
    if (matched.isEmpty())
        return replacement;
    const QStringList target = GraphemeText::clusters(matched);
    const QStringList source = GraphemeText::clusters(replacement);
    const bool mixed = isMixed(source);

    // The second comparison demands at least one cased character, so "123" doesn't count as
    // capitals but "K8" does. A single character is too little to tell capitals from a title-case
    // word.
    if (target.size() >= 2 && matched == matched.toUpper() && matched != matched.toLower())
        return mixed ? replacement : replacement.toUpper();

    // Non-letters after the first character are ignored, so "K8s" is title case: "K" is upper, "8"
    // is no letter and "s" is lower.
    const bool titleCase = target.size() >= 2 && isUpper(target.first())
        && std::none_of(target.cbegin() + 1, target.cend(),
                        [](const QString &c) { return isLetter(c) && !isLower(c); });
    if (!titleCase)
        return replacement;
    // The empty test must stand before source.first(), which needs at least one cluster.
    if (mixed || replacement.isEmpty() || isUpper(source.first()) || replacement != replacement.toLower())
        return replacement;
    // Works on the first whole cluster, so a letter made of several code units is upper-cased and
    // skipped as one.
    return source.first().toUpper() + replacement.mid(source.first().size());
}
