// Whether the recogniser's own confidence lets a wake phrase found in a final transcript stand:
// a word of the phrase the recogniser was unsure of turns the match down.
#pragma once

#include "Platform/Speech/SpeechRecognitionResult.h"
#include "Voice/Listening/WakeWord/WakeWordRange.h"

#include <QList>
#include <QString>

namespace WakeWordSegmentConfidenceGate
{
// The segments of `transcription` whose words overlap `matchRangeInLowered` (UTF-16 units of
// `loweredText`). Segments are found in order in the lower-cased transcript, each after the last
// found; one not found is passed over. Offsets compare as user-perceived characters.
[[nodiscard]] QList<SpeechSegment> overlappingSegments(const SpeechRecognitionResult &transcription,
                                                       const WakeWordRange &matchRangeInLowered,
                                                       const QString &loweredText);
// Partial results carry no confidences and always pass; a final one fails when a segment of the
// match has a confidence above 0 and below 0.55 (0 means the recogniser gave none).
[[nodiscard]] bool passesSegmentConfidenceGate(const SpeechRecognitionResult &transcription,
                                               const WakeWordRange &matchRangeInLowered, const QString &loweredText,
                                               bool isFinal);
}
