// The Voice Lab's tuning sliders: for each group of a mode's tuning, the settings key, texts, track
// and value text of every slider, the value in force that the slider shows (the key's reader's own
// default while the key is unset, so showing writes nothing), and what a move stores. Also the
// strictness, polish and echo rows the mode groups share, and the two resets.
#pragma once

#include "Voice/Shared/VoiceTuningSettings.h"

#include <QList>
#include <QString>
#include <QStringList>

class SettingsStore;

namespace VoiceLabTuning
{
enum class Group {
    // Speech detection, loudness floor and the two stall recoveries of the always-on road.
    alwaysOn,
    // Pre-roll, grace, reject floor, fast path and end-word confidence of the hands-free road.
    advancedTiming,
    // The wake phrase's Jaro-Winkler thresholds, then its trigram thresholds behind a disclosure.
    wakeSensitivity,
    wakePhoneme,
    // The ten voice-likeness and owner-match limits of verification.
    verification,
};

// How a stored number becomes the value shown.
enum class Rule {
    positiveOrBuiltIn,
    negativeOrBuiltIn,
    nonZeroOrBuiltIn,
    // Positive or built in, then held to the track, as the reader holds it.
    positiveOrBuiltInClamped,
    // The verification snapshot's value: the key, else its ".auto" value, else built in.
    verificationSnapshot,
};

struct Slider {
    QString key;
    QString title;
    QString subtitle;
    double from = 0;
    double to = 1;
    double step = 0.01;
    double builtIn = 0;
    Rule rule = Rule::positiveOrBuiltIn;
    // Digits after the point; -1 prints the whole number, truncated towards zero.
    int decimals = 2;
    QString unit;
    // Stored as a whole number (the timing keys).
    bool storesInteger = false;
    double VoiceTuningSettings::Snapshot::*snapshotValue = nullptr;
};

[[nodiscard]] QList<Slider> sliders(Group group);
// The slider of `key` in any group; none for a key no slider edits.
[[nodiscard]] const Slider *slider(const QString &key);

// The value the slider shows; reads only.
[[nodiscard]] double shown(const Slider &slider, const SettingsStore &settings);
// "0.30", "-42 dB", "12 s", "1800 ms", "100 Hz"; a value that is not finite shows a dash.
[[nodiscard]] QString valueText(const Slider &slider, double value);
// Where the thumb rests: the value held to the track; the track's start for a value that is not
// a number.
[[nodiscard]] double thumbPosition(const Slider &slider, double value);
// Stores a move of the slider; a value that is not finite, or a key no slider edits, writes
// nothing. Whole-number keys take the value truncated, held to the track first.
void write(const QString &key, double value, SettingsStore &settings);

// Owner-voice strictness: the stored threshold when above 0, else 0.74; no clamp of its own.
inline constexpr double strictnessBuiltIn = 0.74;
inline constexpr double strictnessFrom = 0.70;
inline constexpr double strictnessTo = 0.95;
[[nodiscard]] double strictness(const SettingsStore &settings);
[[nodiscard]] QString strictnessText(double value);
void setStrictness(double value, SettingsStore &settings);

// The global polish intensity's raw value; "tidy" while unset, and a stored text that names no
// intensity as it stands (no segment is lit for it).
[[nodiscard]] QString polishRaw(const SettingsStore &settings);
// Stores one of the four raw values; anything else writes nothing.
void setPolishRaw(const QString &raw, SettingsStore &settings);

// Removes the ten verification keys and renews the verification snapshot at once.
void resetVerification(SettingsStore &settings);
[[nodiscard]] QStringList verificationKeys();
// Removes the four wake-phrase similarity thresholds.
void resetWakeThresholds(SettingsStore &settings);
[[nodiscard]] QStringList wakeThresholdKeys();
}
