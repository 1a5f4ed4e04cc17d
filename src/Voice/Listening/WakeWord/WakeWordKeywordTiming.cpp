/*
 * Turns the segments that overlap a matched wake phrase into the date and time the phrase ended,
 * counted as an offset from the start of the request's audio.
 */
#include "Voice/Listening/WakeWord/WakeWordKeywordTiming.h"

#include "Voice/Listening/WakeWord/WakeWordSegmentConfidenceGate.h"

#include <cmath>

std::optional<QDateTime> WakeWordKeywordTiming::keywordEndedAt(const SpeechTranscription &transcription,
                                                               const WakeWordRange &matchRangeInLowered,
                                                               const QString &loweredText,
                                                               const std::optional<QDateTime> &audioStartedAt)
{
    if (!audioStartedAt)
        return std::nullopt;
    const auto overlapping = WakeWordSegmentConfidenceGate::overlappingSegments(
        SpeechRecognitionResult{transcription.formattedString, transcription.segments}, matchRangeInLowered,
        loweredText);
    if (overlapping.isEmpty())
        return std::nullopt;
    double latestEnd = 0;
    // The maximum is taken over all overlapping segments, so the result does not depend on their
    // order.
    for (const SpeechSegment &segment : overlapping)
        latestEnd = std::max(latestEnd, segment.timestamp + segment.duration);
    // Segment times are in seconds: a last word at 1.2 that lasts 0.35 ends 1550 ms after the
    // start.
    return audioStartedAt->addMSecs(qint64(std::llround(latestEnd * 1000.0)));
}
