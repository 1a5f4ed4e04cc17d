// The settings a dictation session reads, each at the moment of use.
#pragma once

#include "Core/OnboardingSettings.h"
#include "Core/Setting.h"
#include "Voice/Shared/WakeWordSettings.h"

#include <QtGlobal>

namespace PipelineSettings
{
// Before onboarding is finished every session is a sandboxed try-it session.
using OnboardingSettings::onboardingCompleted;
// How long a wake-word session waits for speech after the phrase, in milliseconds.
inline constexpr BoundedSetting<qint64> wakeWordGraceMs{"nolvar.voice.wakeWordGraceMs", 2000, 1000, 5000};
// Audio kept from before the start of hands-free sessions, in milliseconds.
inline constexpr BoundedSetting<qint64> wakeWordPreRollMs{"nolvar.voice.wakeWordPreRollMs", 1800, 500, 3000};
// The sound classifier's speech confidence that counts as speech.
inline constexpr BoundedSetting<double> speechConfidenceThreshold{"nolvar.vad.appleThreshold", 0.30, 0.1, 0.9};
// Keep a copy of every recording for diagnosis.
inline constexpr Setting<bool> keepDebugAudio{"nolvar.keepDebugAudio", false};
// Utterances longer than this many seconds skip the voice-command router unless the server named
// a command.
inline constexpr BoundedSetting<qint64> longUtteranceFastPathSec{"nolvar.voice.longUtteranceFastPathSec", 8, 5, 30};
// The acoustic wake lane's firing threshold, reported when a fire is suppressed.
using WakeWordSettings::acousticWakeThreshold;
}
