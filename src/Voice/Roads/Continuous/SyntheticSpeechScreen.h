// Whether the sound classifier heard an utterance as synthesized speech (text-to-speech, a video,
// a podcast voice) or as singing and humming rather than as someone talking: a mean of at least
// 0.55 that is also more than one and a half times the speech mean. Synthesized speech is tested
// first. The classifier in use has neither class, so on it nothing is ever screened out.
#pragma once

#include "Voice/Shared/SoundConfidenceStats.h"

#include <optional>

namespace SyntheticSpeechScreen
{
enum class Kind { synthesizedSpeech, singing };

inline constexpr float smallestRejectingMean = 0.55f;
inline constexpr float speechFactor = 1.5f;

[[nodiscard]] std::optional<Kind> screen(const SoundConfidenceStats &stats);
}
