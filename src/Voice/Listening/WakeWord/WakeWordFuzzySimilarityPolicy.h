// The acceptance test of a heard text against a wake phrase: Jaro-Winkler and trigram Jaccard
// similarity both at their bars, first as written, then once more folded to Latin letters.
#pragma once

#include "Voice/Listening/WakeWord/TextSimilarity.h"
#include "Voice/Listening/WakeWord/WakeWordFuzzyThresholds.h"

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
// (The trigram score is left at 0 when Jaro-Winkler alone already failed the pass.)

namespace WakeWordFuzzySimilarityPolicy
{
// A text normalised and split once for many evaluations; its Latin fold is made on first need.
class Side
{
public:
    // `foldNow` makes the Latin fold at once, leaving nothing to change later: a side that
    // threads share must be made so.
    explicit Side(const QString &text, bool foldNow = false);

    [[nodiscard]] const QString &normalised() const { return m_normalised; }
    [[nodiscard]] const TextSimilarity::Prepared &prepared() const { return m_prepared; }
    // The Latin fold, split; none when the text is Latin already.
    [[nodiscard]] const std::optional<TextSimilarity::Prepared> &latin() const;

private:
    QString m_normalised;
    TextSimilarity::Prepared m_prepared;
    mutable std::optional<std::optional<TextSimilarity::Prepared>> m_latin;
};

// `candidate` is text taken from a transcript, `target` a wake phrase. Both are normalised; the
// bar is the long pair when the normalised target has more than
// `WakeWordFuzzyThresholds::shortPhraseLength` characters, else the short pair, and stays so
// when the folded texts are compared.
[[nodiscard]] WakeWordFuzzySimilarityEvaluation evaluate(const QString &candidate, const QString &target,
                                                         const WakeWordFuzzyThresholds &thresholds);
[[nodiscard]] WakeWordFuzzySimilarityEvaluation evaluate(const Side &candidate, const Side &target,
                                                         const WakeWordFuzzyThresholds &thresholds);
}
