/*
 * Builds a segmentation whose minimum silence comes from the pause setting; other fields keep
 * their defaults.
 */
#include "Voice/VAD/VoiceActivityDetector.h"

#include "Voice/Capture/SilencePauseSettings.h"

VoiceSegmentation VoiceSegmentation::fromSettings(const SettingsStore &settings)
{
    VoiceSegmentation segmentation;
    segmentation.minSilenceDuration = SilencePauseSettings::currentSeconds(settings);
    return segmentation;
}
