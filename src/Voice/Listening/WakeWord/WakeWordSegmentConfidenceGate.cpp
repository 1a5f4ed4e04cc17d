/*
 * Turns the phrase's range and each word's place in the transcript into character offsets,
 * collects the words that share ground with the phrase, and lets one unsure word among them turn
 * the match down.
 */
#include "Voice/Listening/WakeWord/WakeWordSegmentConfidenceGate.h"

#include "Core/GraphemeText.h"

#include <algorithm>

namespace WakeWordSegmentConfidenceGate
{
namespace
{
constexpr float kMinimumConfidence = 0.55F;

qsizetype characterOffset(const QString &text, qsizetype utf16Offset)
{
    // An offset outside the text is pulled to its nearest end before the characters are counted.
    return GraphemeText::count(text.left(std::clamp<qsizetype>(utf16Offset, 0, text.size())));
}
}

QList<SpeechSegment> overlappingSegments(const SpeechRecognitionResult &transcription,
                                         const WakeWordRange &matchRangeInLowered, const QString &loweredText)
{
    const qsizetype matchStart = characterOffset(loweredText, matchRangeInLowered.start);
    const qsizetype matchEnd = characterOffset(loweredText, matchRangeInLowered.end());
    const QString formatted = transcription.formattedString.toLower();
    QList<SpeechSegment> overlapping;
    qsizetype cursor = 0;
    for (const SpeechSegment &segment : transcription.segments) {
        const QString word = segment.substring.toLower();
        if (word.isEmpty())
            continue;
        const qsizetype found = formatted.indexOf(word, cursor);
        if (found < 0)
            continue;
        const qsizetype segmentStart = characterOffset(formatted, found);
        const qsizetype segmentEnd = characterOffset(formatted, found + word.size());
        // Both ranges are half-open: a word at 0 to 4 only touches a phrase at 4 to 8 and is left
        // out.
        if (matchStart < segmentEnd && segmentStart < matchEnd)
            overlapping.append(segment);
        if (segmentStart >= matchEnd)
            break;
        // Searching on from here gives a repeated word its own place: in "hey you hey" the last
        // "hey" is found at 8, not at 0.
        cursor = found + word.size();
    }
    return overlapping;
}

bool passesSegmentConfidenceGate(const SpeechRecognitionResult &transcription,
                                 const WakeWordRange &matchRangeInLowered, const QString &loweredText, bool isFinal)
{
    if (transcription.segments.isEmpty() || !isFinal)
        return true;
    const QList<SpeechSegment> overlapping = overlappingSegments(transcription, matchRangeInLowered, loweredText);
    // With no overlapping segment there is nothing to doubt, and the match passes.
    return std::none_of(overlapping.cbegin(), overlapping.cend(), [](const SpeechSegment &segment) {
        return segment.confidence > 0.0F && segment.confidence < kMinimumConfidence;
    });
}
}
