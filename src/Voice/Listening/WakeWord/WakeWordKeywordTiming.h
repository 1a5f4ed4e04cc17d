// When a wake phrase ended in the audio, from the words' times in the transcription that heard it.
#pragma once

#include "Voice/Listening/WakeWord/WakeWordRange.h"

#include "Platform/Speech/SpeechRecognitionResult.h"

#include <QDateTime>

#include <optional>

namespace WakeWordKeywordTiming
{
// The start of the request's audio plus the latest end of the words of `transcription` that
// overlap the match; none without a start or an overlap.
[[nodiscard]] std::optional<QDateTime> keywordEndedAt(const SpeechTranscription &transcription,
                                                      const WakeWordRange &matchRangeInLowered,
                                                      const QString &loweredText,
                                                      const std::optional<QDateTime> &audioStartedAt);
}
