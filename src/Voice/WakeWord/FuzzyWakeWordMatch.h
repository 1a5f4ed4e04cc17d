// The best approximate occurrence of a wake phrase in a text: which phrase, where, how close.
#pragma once

#include "Voice/WakeWord/WakeWordRange.h"

#include <QString>

struct FuzzyWakeWordMatch {
    QString word;
    // From the first letter of the first heard word to the last letter of the last one.
    WakeWordRange range;
    // Index of the first heard word among the text's words.
    qsizetype startToken = 0;
    // Mean of the two similarity scores, 1 for an exact hearing.
    double score = 0.0;
};
