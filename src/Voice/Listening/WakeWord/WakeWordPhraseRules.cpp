/*
 * Judges a phrase a user wants to add to an application's list, and tells whether heard text
 * contains a phrase. Both work on normal forms, so spelling variants that normalise alike count as
 * the same phrase. A refusal carries a translated message; an accepted draft comes back as the
 * normalised phrase, and storing it is left to the caller.
 */
#include "Voice/Listening/WakeWord/WakeWordPhraseRules.h"

#include "Apps/Services/PerAppSettings.h"
#include "Core/GraphemeText.h"
#include "Voice/Listening/WakeWord/WakeWordStaticBrandLexicon.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace WakeWordPhraseRules
{
namespace
{
// Line breaks and other white space stay, unlike with QString::trimmed().
QString trimmedOfSpacesAndTabs(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (start < end && blank(text[start]))
        ++start;
    while (end > start && blank(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

Verdict refused(Verdict::Kind kind, QString message)
{
    return {kind, QString(), std::move(message)};
}
}

Verdict check(const QString &draft, const QStringList &defaults, const QStringList &existing)
{
    const QString trimmed = trimmedOfSpacesAndTabs(draft);
    // A blank draft gets the default verdict, without a message.
    if (trimmed.isEmpty())
        return {};
    const QString phrase = WakeWordStaticBrandLexicon::normalise(trimmed);
    if (GraphemeText::count(phrase) < kMinimumLength) {
        return refused(Verdict::Kind::tooShort,
                       QCoreApplication::translate("WakeWordPhraseRules", "Too short — needs at least %1 characters.")
                           .arg(kMinimumLength));
    }
    // Compared literally, so `defaults` and `existing` must already hold normal forms.
    if (defaults.contains(phrase)) {
        return refused(Verdict::Kind::brandDefault, QCoreApplication::translate(
                                                        "WakeWordPhraseRules",
                                                        "Already a brand default — works everywhere already."));
    }
    if (existing.contains(phrase))
        return refused(Verdict::Kind::duplicate,
                       QCoreApplication::translate("WakeWordPhraseRules", "Already in this app’s list."));
    // Tested after the duplicate check, so repeating a listed phrase is reported as a duplicate
    // even when the list is full.
    if (existing.size() >= PerAppSettings::kMaxWakeWords) {
        return refused(Verdict::Kind::full, QCoreApplication::translate("WakeWordPhraseRules", "Max %1 per app.")
                                                .arg(PerAppSettings::kMaxWakeWords));
    }
    return {Verdict::Kind::added, phrase, QString()};
}

// Counts the draft as typed, not its normal form, so `check` may still refuse a draft offered
// here.
bool offersAdd(const QString &draft)
{
    return GraphemeText::count(trimmedOfSpacesAndTabs(draft)) >= kMinimumLength;
}

// For the phrase "hello there", "say hello there now" is a hit and "hello thereafter" is not.
bool isHeardIn(const QString &heard, const QString &phrase)
{
    const QString text = WakeWordStaticBrandLexicon::normalise(heard);
    const QString want = WakeWordStaticBrandLexicon::normalise(phrase);
    if (text.isEmpty() || want.isEmpty())
        return false;
    // Both are single-spaced with no space at either end, so padding them makes every whole-word
    // occurrence, first and last words included, one search.
    return (u' ' + text + u' ').contains(u' ' + want + u' ');
}
}
