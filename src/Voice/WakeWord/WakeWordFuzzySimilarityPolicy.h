// The acceptance test of a heard text against a wake phrase: Jaro-Winkler and trigram Jaccard
// similarity both at their bars, first as written, then once more folded to Latin letters.
#pragma once

#include "Voice/WakeWord/WakeWordFuzzyThresholds.h"

#include <QString>

#include <optional>

// The outcome of one test, with the scores of the pass that decided it.
struct WakeWordFuzzySimilarityEvaluation {
    bool accepted = false;
    double jaroWinkler = 0.0;
    double trigramJaccard = 0.0;
    // The second pass, on the Latin-folded texts, decided it.
    bool viaLatinFold = false;
};

namespace WakeWordFuzzySimilarityPolicy
{
// A wake phrase made ready for many evaluations: its normal form, Latin fold and tier length.
struct Target {
    QString normalised;
    std::optional<QString> latin;
    qsizetype tierLength = 0;
};
[[nodiscard]] Target prepare(const QString &target);
[[nodiscard]] WakeWordFuzzySimilarityEvaluation evaluate(const QString &candidate, const Target &target,
                                                         const WakeWordFuzzyThresholds &thresholds);

// `candidate` is text taken from a transcript, `target` a wake phrase. Both are normalised; the
// bar is the long pair when the normalised target has more than
// `WakeWordFuzzyThresholds::shortPhraseLength` characters, else the short pair, and stays so
// when the folded texts are compared.
[[nodiscard]] WakeWordFuzzySimilarityEvaluation evaluate(const QString &candidate, const QString &target,
                                                         const WakeWordFuzzyThresholds &thresholds);
}
