/*
 * Gathers the hearings of one recognition result, best first, and passes each to the caller's find
 * function until one returns a match. Scope and utterance start are worked out anew for each
 * hearing, because its words may differ from the best one's. The outcome carries the scope that
 * belongs to the match, or the best hearing's scope when nothing matched.
 */
#include "Voice/Listening/WakeWord/WakeWordTranscriptSearch.h"

#include <QList>

using namespace Qt::StringLiterals;

namespace
{
// Every fifth result of an utterance is matched against the whole fuzzy vocabulary.
constexpr qsizetype kFullVocabularyStride = 5;
}

WakeWordTranscriptSearch::Outcome WakeWordTranscriptSearch::search(
    const SpeechRecognitionResult &result, quint64 ordinal, const WakeWordUtteranceRecognitionTracker &utterances,
    const Find &find)
{
    const QString lowered = result.formattedString.toLower();
    // The best hearing first, then the recogniser's other hearings that say something else.
    QList<SpeechTranscription> hearings{result.bestTranscription()};
    for (const SpeechTranscription &alternative : result.alternatives) {
        const QString text = alternative.formattedString.toLower();
        // Hearings that differ from the result's text only in case are left out; two alternatives
        // equal to each other are both kept.
        if (!text.isEmpty() && text != lowered)
            hearings.append(alternative);
    }
    const auto scopeOf = [&](const QString &text) {
        const qsizetype tokens = WakeWordUtteranceRecognitionTracker::tokens(text).size();
        // Counts only the words of the current utterance: five words with a start token of 3 leave
        // 2. The min keeps the difference from going below zero.
        const qsizetype utteranceTokens = tokens - std::min(tokens, utterances.currentUtteranceStartToken(text));
        return WakeWordFuzzyCadencePolicy::scope(ordinal, result.isFinal, utteranceTokens, kFullVocabularyStride);
    };

    Outcome outcome;
    outcome.hearings = hearings.size();
    // Set before the loop so that a search without a match still reports a scope.
    outcome.scope = scopeOf(lowered);
    for (const SpeechTranscription &hearing : std::as_const(hearings)) {
        const QString text = hearing.formattedString.toLower();
        const WakeWordFuzzyMatchScope scope = scopeOf(text);
        if (const auto found = find(text, scope, utterances.currentUtteranceStartToken(text))) {
            outcome.hit = Hit{*found, hearing, text};
            outcome.scope = scope;
            break;
        }
    }
    return outcome;
}

QString WakeWordTranscriptSearch::label(WakeWordFuzzyMatchScope scope)
{
    switch (scope) {
    case WakeWordFuzzyMatchScope::exactOnly:
        return u"exactOnly"_s;
    case WakeWordFuzzyMatchScope::staticBrandOnly:
        return u"staticBrandOnly"_s;
    case WakeWordFuzzyMatchScope::anchoredUserAndBrand:
        return u"anchoredUserAndBrand"_s;
    case WakeWordFuzzyMatchScope::allWakeWords:
        break;
    }
    return u"allWakeWords"_s;
}
