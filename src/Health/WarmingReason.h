// Why a listening mode is not ready yet while a required service starts.
#pragma once

#include <QString>

enum class WarmingReason {
    BootInitialization,
    AudioEngineStartup,
    WakeWordRecognizerInit,
    AmbientSoundAnalysisWarmup,
    SpeakerBootWarmup,
    WespeakerDownloading,
};

// Short text for the island and the heads-up display, in the interface language.
[[nodiscard]] QString shortLabel(WarmingReason reason);
