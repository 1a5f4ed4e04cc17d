// The voice tuning switches that capture paths consult, and the speaker verifier's tuning
// thresholds, kept in a process-wide snapshot so that every verification reads them without
// touching the settings store.
#pragma once

#include "Core/Setting.h"

class SettingsStore;
struct AutoDetectedTuning;

namespace VoiceTuningSettings
{
// A second raw stream is captured beside the processed one, so the input must stay unprocessed.
inline constexpr Setting<bool> dualStreamRawAudio{"nolvar.tuning.dualStreamRawAudio", false};

// Each value is the user's own under its key, else the one enrolment measured under the key plus
// ".auto" (only the first ten are measured), else the built-in one. No range is enforced: an
// explicit 0 is 0.
struct Snapshot {
    double hnrLow = 0;
    double flatnessHigh = 0.5;
    double centroidLowHard = 100;
    double centroidLowMild = 180;
    double centroidHighMild = 5500;
    double centroidHighHard = 7000;
    double f0IqrSoft = 60;
    double f0IqrHard = 100;
    double f0IqrSustainedMin = 3;
    double voicingRatioMin = 0.15;
    double mfccBonusThreshold = 0.92;
    double mfccBonusAmount = 0.05;
    double highConfSkipMFCC = 0.9;
    double highConfSkipPitch = 0.7;
    double adaptiveLearningThreshold = 0.92;

    friend bool operator==(const Snapshot &, const Snapshot &) = default;

    // Reads every value from `settings` now.
    [[nodiscard]] static Snapshot fresh(const SettingsStore &settings);
};

// Which speaker model verification uses; the raw values also name the models in other stores.
enum class SpeakerEmbeddingBackend { ecapa, wespeaker, ensemble };
// Read at every call: text that is exactly one raw value ("ecapa", "wespeaker", "ensemble"),
// anything else `ecapa`.
[[nodiscard]] SpeakerEmbeddingBackend speakerEmbeddingBackend(const SettingsStore &settings);

// Stores what enrolment measured under each key plus ".auto"; the caller refreshes.
void writeAutoDetected(SettingsStore &settings, const AutoDetectedTuning &tuning);

// The shared snapshot; built from the standard settings on first use. Any thread, never waits on
// the settings store.
[[nodiscard]] Snapshot current();
// Replaces the shared snapshot with a fresh reading of `settings`. Any thread.
void refresh(const SettingsStore &settings);
}
