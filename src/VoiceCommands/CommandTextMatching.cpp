/*
 * Finds a command in a transcript by comparing text. commandBody takes off the wake phrase,
 * normalizedCommandBodyCandidates turns the rest into variants, and bestBuiltInMatch looks for the
 * longest table phrase that begins one of them. The bodies given to that last step must already be
 * normalised, because they are compared directly with normalised phrases. Whether a spoken target
 * exists is asked through the TargetCheck callbacks, so both must be set before matching. Only
 * constant lists are shared between calls.
 */
#include "VoiceCommands/CommandTextMatching.h"

#include "Core/GraphemeText.h"
#include "Voice/Listening/WakeWord/WakeWordMatching.h"
#include "VoiceCommands/VoiceCommandStore.h"

#include <QRegularExpression>

#include <array>

using namespace Qt::StringLiterals;

namespace
{
// Written without a trailing space, unlike the filler lists below, because the loop that uses them
// adds it. Entries of two words are removed as a unit.
const QStringList leadingSofteners{u"пожалуйста"_s, u"плиз"_s,  u"можешь"_s, u"можно"_s,     u"ну"_s,
                                   u"давай"_s,      u"please"_s, u"pls"_s,    u"can you"_s, u"could you"_s};
// A target beginning with these is a chat or a tab of the application in front, not an application.
const QStringList reservedOpenAppPrefixes{u"чат"_s, u"chat"_s, u"вклад"_s, u"tab"_s};

// The trailing space in each filler is what limits it to whole words: "the " leaves "theatre"
// alone, and a lone "the" stays as the target. The fillers are lower case and the comparison is
// case-sensitive.
const QStringList openAppFillers{u"там "_s,   u"тут "_s,        u"вот "_s, u"пожалуйста "_s, u"плиз "_s,
                                 u"просто "_s, u"мне "_s,       u"приложение "_s, u"апп "_s, u"app "_s,
                                 u"application "_s, u"the "_s, u"my "_s};
const QStringList shortcutFillers{u"там "_s,   u"тут "_s,      u"вот "_s,        u"пожалуйста "_s, u"плиз "_s,
                                  u"просто "_s, u"мне "_s,     u"шорткат "_s,    u"shortcut "_s,   u"automation "_s,
                                  u"the "_s,    u"my "_s};
const QStringList searchFillers{u"там "_s, u"тут "_s, u"вот "_s,   u"пожалуйста "_s, u"плиз "_s,
                                u"мне "_s, u"про "_s, u"about "_s, u"for "_s};
const QStringList websiteFillers{u"там "_s,   u"тут "_s,    u"вот "_s,  u"пожалуйста "_s, u"плиз "_s, u"сайт "_s,
                                 u"ссылку "_s, u"url "_s,   u"website "_s, u"link "_s,    u"the "_s};

QStringList words(const QString &text)
{
    static const QRegularExpression whiteSpace(u"\\s+"_s, QRegularExpression::UseUnicodePropertiesOption);
    return text.split(whiteSpace, Qt::SkipEmptyParts);
}

// Goes over the list again until a pass removes nothing, since dropping one filler can expose
// another that stands earlier in the list. With the application fillers, "my the files" loses "my
// " in the first pass and "the " in the second, leaving "files". Each removal shortens the text,
// so the loop ends.
QString stripFillers(const QString &argument, const QStringList &fillers)
{
    QString text = argument.trimmed();
    bool removed = true;
    while (removed) {
        removed = false;
        for (const QString &filler : fillers) {
            if (text.startsWith(filler)) {
                text = text.mid(filler.size()).trimmed();
                removed = true;
            }
        }
    }
    return text;
}

void appendCandidate(QStringList &list, const QString &candidate)
{
    if (!candidate.isEmpty() && !list.contains(candidate))
        list.append(candidate);
}

// Whether a row other than `row` says `phrase` too: such a phrase names this row's command only
// when its target exists.
bool isSharedPhrase(const QList<BuiltInCommand> &table, const BuiltInCommand &row, const QString &phrase)
{
    // Rows are told apart by id, so a phrase repeated within the same row does not count as
    // shared. `phrase` must already be normalised, as only the table's side is normalised here.
    return std::any_of(table.cbegin(), table.cend(), [&](const BuiltInCommand &other) {
        return other.id != row.id
               && std::any_of(other.phrases.cbegin(), other.phrases.cend(), [&](const QString &raw) {
                      return VoiceCommandStore::normalize(raw) == phrase;
                  });
    });
}

// The body after `phrase` when it equals it or continues after a space.
std::optional<QString> afterPhrase(const QString &body, const QString &phrase)
{
    // An empty string means the phrase was the whole body, which callers must tell apart from no
    // match.
    if (body == phrase)
        return QString();
    // The space check keeps a phrase from ending inside a word: "open" fits "open maps" and gives
    // "maps", but does not fit "opening".
    if (body.startsWith(phrase) && body.size() > phrase.size() && body.at(phrase.size()) == u' ')
        return body.mid(phrase.size()).trimmed();
    return std::nullopt;
}
}

namespace CommandTextMatching
{
std::optional<QString> commandBody(const QString &trimmed, ActivationSource source, const QStringList &wakeWords)
{
    // The optional is tested, not its text, so an empty remainder also ends the search here. The
    // fuzzy attempt comes second because it accepts more and returns normalised text.
    if (std::optional<QString> exact = WakeWordMatching::stripLeadingInvocation(trimmed, wakeWords))
        return exact;
    if (std::optional<QString> fuzzy = stripLeadingInvocationFuzzy(trimmed, wakeWords))
        return fuzzy;
    // The wake phrase already started the session: the whole utterance may be the command.
    if (source == ActivationSource::wakeWord)
        return trimmed;
    return std::nullopt;
}

std::optional<QString> stripLeadingInvocationFuzzy(const QString &text, const QStringList &wakeWords)
{
    const QStringList heard = words(VoiceCommandStore::normalize(text));
    if (heard.isEmpty())
        return std::nullopt;
    QStringList phrases;
    for (const QString &phrase : wakeWords) {
        const QString normalized = VoiceCommandStore::normalize(phrase);
        if (!normalized.isEmpty())
            phrases.append(normalized);
    }
    // The first phrase that fits wins, so the order matters: if "nova" were tried before "nova
    // assistant", the words "nova assistant copy" would leave "assistant copy" instead of "copy".
    for (const QString &phrase : WakeWordMatching::longestFirst(phrases)) {
        const QStringList expected = words(phrase);
        if (expected.isEmpty() || heard.size() < expected.size())
            continue;
        bool matches = true;
        // Words are compared position by position, so a wake phrase heard with one word split in
        // two or left out is not recognised.
        for (qsizetype i = 0; i < expected.size() && matches; ++i)
            matches = fuzzyInvocationTokenMatches(heard.at(i), expected.at(i));
        // The remainder is joined with single spaces. It is empty, but still a match, when nothing
        // followed the wake phrase.
        if (matches)
            return heard.mid(expected.size()).join(u' ').trimmed();
    }
    return std::nullopt;
}

bool fuzzyInvocationTokenMatches(const QString &heard, const QString &expected)
{
    if (heard == expected)
        return true;
    const qsizetype heardLength = GraphemeText::count(heard);
    const qsizetype expectedLength = GraphemeText::count(expected);
    // Very short words must be equal, because a single edit changes too much of them. The limits
    // differ by side: heard "nov" may stand for expected "nova", but heard "nova" may not stand
    // for expected "nov".
    if (heardLength < 3 || expectedLength < 4)
        return false;
    // The longer word sets the tolerance: lengths 6 and 6 allow one edit, 6 and 7 allow two.
    const int allowed = std::max(heardLength, expectedLength) < 7 ? 1 : 2;
    return boundedEditDistance(heard, expected, allowed) <= allowed;
}

int boundedEditDistance(const QString &left, const QString &right, int maxDistance)
{
    const QStringList a = GraphemeText::clusters(left);
    const QStringList b = GraphemeText::clusters(right);
    // The distance is at least the difference in length, so lengths 4 and 7 with a limit of 2
    // return 3 without filling a row.
    if (std::abs(a.size() - b.size()) > maxDistance)
        return maxDistance + 1;
    // Two rows are enough, since each cell needs only the row above and its left neighbour.
    // `previous` starts as the cost of building the first j characters of `right` from nothing.
    QList<int> previous(b.size() + 1);
    QList<int> current(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        previous[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        current[0] = int(i);
        int rowMinimum = current[0];
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int substitution = previous[j - 1] + (a.at(i - 1) == b.at(j - 1) ? 0 : 1);
            // The cheapest of dropping a character of `left`, adding one of `right`, or replacing
            // one, where replacing equal characters is free.
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, substitution});
            rowMinimum = std::min(rowMinimum, current[j]);
        }
        // A later row's minimum is never lower than this one's, so the final distance is already
        // certain to exceed the limit.
        if (rowMinimum > maxDistance)
            return maxDistance + 1;
        // After the swap the finished row is in `previous`, which is why the result is read from
        // there. With an empty `left` the loop is skipped and the answer is the length of `right`.
        std::swap(previous, current);
    }
    return previous[b.size()];
}

QStringList normalizedCommandBodyCandidates(const QString &body)
{
    QStringList candidates;
    QString text = VoiceCommandStore::normalize(body);
    appendCandidate(candidates, text);
    bool removed = true;
    while (removed) {
        removed = false;
        for (const QString &softener : leadingSofteners) {
            // The added space keeps a softener that is the whole text, so "please" alone stays.
            // The normalised text "please can you copy" yields itself, then "can you copy", then
            // "copy".
            if (text.startsWith(softener + u' ')) {
                text = text.mid(softener.size()).trimmed();
                appendCandidate(candidates, text);
                removed = true;
            }
        }
    }
    return candidates;
}

// Tries each phrase of each row and keeps the longest that passes the checks. A failed check skips
// only that phrase, so another phrase or row can still match.
std::optional<BuiltInMatch> bestBuiltInMatch(const QList<BuiltInCommand> &table, const QStringList &normalizedBodies,
                                             const TargetCheck &targets)
{
    std::optional<BuiltInMatch> best;
    qsizetype bestLength = 0;
    for (const BuiltInCommand &row : table) {
        const std::optional<ArgumentAction> argumentAction = row.argumentAction();
        for (const QString &raw : row.phrases) {
            const QString phrase = VoiceCommandStore::normalize(raw);
            if (phrase.isEmpty())
                continue;
            std::optional<QString> rest;
            // Only the first body the phrase fits is used. If its target is refused below, the
            // later bodies are not tried for this phrase.
            for (const QString &body : normalizedBodies) {
                rest = afterPhrase(body, phrase);
                if (rest)
                    break;
            }
            if (!rest)
                continue;
            std::optional<QString> argument;
            // Rows without an argument action ignore the words after the phrase, so the phrase
            // "copy" also fits "copy that".
            if (argumentAction) {
                if (rest->isEmpty())
                    continue;
                const QString cleaned = cleanArgument(*argumentAction, *rest);
                if (cleaned.isEmpty())
                    continue;
                if (*argumentAction == ArgumentAction::openApp) {
                    if (!targets.canOpenApplication(cleaned))
                        continue;
                    // Compared without a word boundary, so the stem "вклад" covers "вкладка" and
                    // "вкладку". A reserved beginning wins even when such an application was
                    // found.
                    const bool reserved = std::any_of(reservedOpenAppPrefixes.cbegin(), reservedOpenAppPrefixes.cend(),
                                                      [&](const QString &prefix) { return cleaned.startsWith(prefix); });
                    if (reserved)
                        continue;
                } else if (*argumentAction == ArgumentAction::runShortcut && !targets.canRunShortcut(cleaned)
                           && isSharedPhrase(table, row, phrase)) {
                    // A phrase that says "shortcut" is still the command without one: it is
                    // answered as not found rather than typed into the window in front.
                    continue;
                }
                argument = cleaned;
            }
            const qsizetype length = GraphemeText::count(phrase);
            // Only the phrase's length counts, not the target's: where "open" and "open site" both
            // pass, the second wins with 9 characters against 4. The strict comparison keeps the
            // earlier match on a tie.
            if (!best || length > bestLength) {
                best = BuiltInMatch{row, argument};
                bestLength = length;
            }
        }
    }
    return best;
}

QString cleanOpenAppArgument(const QString &argument)
{
    return stripFillers(argument, openAppFillers);
}

QString cleanShortcutArgument(const QString &argument)
{
    return stripFillers(argument, shortcutFillers);
}

// "about" and "for" are dropped only here; in the other targets they may be part of a name.
QString cleanSearchArgument(const QString &argument)
{
    return stripFillers(argument, searchFillers);
}

QString cleanWebsiteArgument(const QString &argument)
{
    return stripFillers(argument, websiteFillers);
}

QString cleanArgument(ArgumentAction action, const QString &argument)
{
    switch (action) {
    case ArgumentAction::openApp:
        return cleanOpenAppArgument(argument);
    case ArgumentAction::runShortcut:
        return cleanShortcutArgument(argument);
    case ArgumentAction::webSearch:
        return cleanSearchArgument(argument);
    // Leaves the switch for the shared return below, which gives the function a result on every
    // path. Without a default case, a compiler can warn when an action is added.
    case ArgumentAction::openURL:
        break;
    }
    return cleanWebsiteArgument(argument);
}
}
