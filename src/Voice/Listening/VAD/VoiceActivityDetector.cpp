/*
 * Starts from the default segmentation and takes only the minimum silence length from the
 * settings.
 */
#include "Voice/Listening/VAD/VoiceActivityDetector.h"

#include "Voice/Shared/SilencePauseSettings.h"

VoiceSegmentation VoiceSegmentation::fromSettings(const SettingsStore &settings)
{
    VoiceSegmentation segmentation;
    segmentation.minSilenceDuration = SilencePauseSettings::currentSeconds(settings);
    return segmentation;
}
