// Where a wake phrase stands in one recognition result: the best hearing first, then the
// recogniser's other hearings that say something else, each searched with the fuzzy scope that
// its place in the current utterance allows.
#pragma once

#include "Voice/Listening/WakeWord/WakeWordFuzzyCadencePolicy.h"
#include "Voice/Listening/WakeWord/WakeWordMatch.h"
#include "Voice/Listening/WakeWord/WakeWordUtteranceRecognitionTracker.h"

#include "Platform/Speech/SpeechRecognitionResult.h"

#include <QString>

#include <functional>
#include <optional>

namespace WakeWordTranscriptSearch
{
struct Hit {
    WakeWordMatch match;
    // The hearing the phrase was found in, and its text lower-cased.
    SpeechTranscription transcription;
    QString text;
};

struct Outcome {
    std::optional<Hit> hit;
    // The scope of the hearing that matched; the best hearing's when none did.
    WakeWordFuzzyMatchScope scope = WakeWordFuzzyMatchScope::exactOnly;
    // The hearings worth searching: the best one and the differing others.
    qsizetype hearings = 0;
};

// A wake phrase in a lower-cased text, searched with `scope` from the word where the utterance starts.
using Find = std::function<std::optional<WakeWordMatch>(const QString &text, WakeWordFuzzyMatchScope scope,
                                                        qsizetype utteranceStartToken)>;

// Searches `result`, the `ordinal`-th of the current utterance, stopping at the first hearing
// that holds a phrase.
[[nodiscard]] Outcome search(const SpeechRecognitionResult &result, quint64 ordinal,
                             const WakeWordUtteranceRecognitionTracker &utterances, const Find &find);
// The scope's name in the detector's events.
[[nodiscard]] QString label(WakeWordFuzzyMatchScope scope);
}
