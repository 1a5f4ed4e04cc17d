/*
 * Builds the tables behind the tuning sliders and carries their values between the settings store
 * and the screen. Each private builder returns one group's rows, and a row holds what the generic
 * functions need: key, track, built-in value, reading rule and storage form. To draw a row, shown
 * turns the stored number into the value in force, which valueText and thumbPosition then turn
 * into text and a place on the track. To store a move, write finds the row again by its key
 * through slider. The resets take their keys from the same tables, so a new row in those groups is
 * reset too.
 */
#include "Companion/Settings/VoiceLab/VoiceLabTuning.h"

#include "Apps/Services/AppsSettings.h"
#include "Core/BusinessConfig.h"
#include "Core/PolishIntensity.h"
#include "Core/SettingsStore.h"
#include "Voice/Shared/AmbientListenerSettings.h"
#include "Voice/Shared/PipelineSettings.h"
#include "Voice/Roads/Pipeline/VoicePipeline.h"
#include "Voice/Shared/RecorderSettings.h"
#include "Voice/Shared/SpeakerVerifierSettings.h"
#include "Voice/Roads/WakeCoordinator/WakeWordCoordinatorSettings.h"
#include "Voice/Shared/WakeWordSettings.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using Snapshot = VoiceTuningSettings::Snapshot;

namespace
{
// Translates at run time. QT_TRANSLATE_NOOP around a literal only marks it for extraction and
// yields it unchanged, so the context named there must match the one used here, or the lookup
// finds nothing and the English text is shown.
QString text(const char *english)
{
    return QCoreApplication::translate("VoiceLabTuning", english);
}

// The readers of the two speech thresholds hold them in single precision.
double single(double value)
{
    // Going through float gives the number such a reader really compares with: 0.9 becomes about
    // 0.89999998. The track ends and the built-in value are rounded alike, so a threshold held as
    // a float can rest exactly on an end instead of just beside it.
    return double(float(value));
}

// Fields are given by position, so each row must follow the order in which Slider declares them.
// The last two, storesInteger and snapshotValue, are left at their defaults, which makes these
// rows read and write real numbers.
QList<VoiceLabTuning::Slider> alwaysOnSliders()
{
    using VoiceLabTuning::Rule;
    // The track ends are the limits the setting itself declares, so the clamp in shown follows
    // them if they change.
    const auto &stall = WakeWordCoordinatorSettings::recognizerStallTimeoutSec;
    // What counts as unset differs by row. A speech threshold of 0 or below falls back to the
    // built-in value; the loudness floor falls back at 0 or above, because its whole track, -70 to
    // -20, is negative. The two stall recoveries fall back at 0 or below and are then also held to
    // their track.
    return {
        {PipelineSettings::speechConfidenceThreshold.name(),
         text(QT_TRANSLATE_NOOP("VoiceLabTuning", "Speech detection (built-in mic)")),
         text(QT_TRANSLATE_NOOP(
             "VoiceLabTuning",
             "How confident Nolvar has to be that what it heard is speech, on the built-in mic and wired headsets. "
             "Lower = picks up quieter speech but more false-fires; higher = misses some quiet utterances.")),
         single(0.1),
         single(0.9),
         0.01,
         single(PipelineSettings::speechConfidenceThreshold.builtIn),
         Rule::positiveOrBuiltIn,
         2,
         {}},
        {AmbientListenerSettings::bluetoothSpeechThreshold.name(),
         text(QT_TRANSLATE_NOOP("VoiceLabTuning", "Speech detection (Bluetooth)")),
         text(QT_TRANSLATE_NOOP(
             "VoiceLabTuning",
             "Bluetooth headsets have quieter mics, so this slider lives separately. Default leans louder than the "
             "built-in mic.")),
         single(0.1),
         single(0.9),
         0.01,
         single(AmbientListenerSettings::bluetoothSpeechThreshold.builtIn),
         Rule::positiveOrBuiltIn,
         2,
         {}},
        {RecorderSettings::voicedFloorDb.name(), text(QT_TRANSLATE_NOOP("VoiceLabTuning", "Ignore quieter sounds")),
         text(QT_TRANSLATE_NOOP(
             "VoiceLabTuning",
             "Loudness floor (dB). Sounds below this are dropped before they even reach the speech detector. Lower "
             "= more sensitive; higher = ignores faint background.")),
         -70, -20, 1, RecorderSettings::voicedFloorDb.builtIn, Rule::negativeOrBuiltIn, -1, u" dB"_s},
        {stall.name(), text(QT_TRANSLATE_NOOP("VoiceLabTuning", "Listener stall recovery")),
         text(QT_TRANSLATE_NOOP(
             "VoiceLabTuning",
             "How long Nolvar waits — while you’re actually speaking — before deciding the wake-word "
             "listener silently stalled, and restarts it. It never restarts during silence. Lower = recovers "
             "faster; higher = more tolerant of a slow recognizer.")),
         stall.min, stall.max, 1, stall.builtIn, Rule::positiveOrBuiltInClamped, 0, u" s"_s},
        {AmbientListenerSettings::startHardAbortSec.name(),
         text(QT_TRANSLATE_NOOP("VoiceLabTuning", "Mic start stall recovery")),
         text(QT_TRANSLATE_NOOP(
             "VoiceLabTuning",
             "Safety backstop: if the always-on mic engine gets stuck starting (e.g. a Bluetooth route flip "
             "mid-launch) and never goes live, Nolvar force-restarts it after this long. Lower = recovers faster; "
             "higher = more tolerant of a slow sound-server bring-up.")),
         AmbientListenerSettings::startHardAbortMinSec, AmbientListenerSettings::startHardAbortMaxSec, 1,
         AmbientListenerSettings::startHardAbortSec.builtIn, Rule::positiveOrBuiltInClamped, 0, u" s"_s},
    };
}

// Every row here goes through the timing helper, so a new row must too, or it would be stored as a
// real number beside whole-number neighbours.
QList<VoiceLabTuning::Slider> timingSliders()
{
    using VoiceLabTuning::Rule;
    // Takes the row by value, sets the two fields that the whole group shares and hands the copy
    // back, so the row itself need not name storesInteger.
    const auto timing = [](VoiceLabTuning::Slider slider) {
        slider.decimals = -1;
        // This flag switches both directions: shown then reads the key with integer() instead of
        // real(), and write truncates before it stores.
        slider.storesInteger = true;
        return slider;
    };
    // The reject floor is the one row with nonZeroOrBuiltIn. Its values are loudness in dBFS, so a
    // negative number is a proper setting and only 0 means unset; with positiveOrBuiltIn a stored
    // -45 would be shown as the built-in floor.
    return {
        timing({PipelineSettings::wakeWordPreRollMs.name(),
                text(QT_TRANSLATE_NOOP("VoiceLabTuning", "Wake-word pre-roll")),
                text(QT_TRANSLATE_NOOP(
                    "VoiceLabTuning",
                    "Audio captured before wake-word fire (500–3000 ms). Higher = catches first spoken words "
                    "after wake-word.")),
                500, 3000, 100, double(PipelineSettings::wakeWordPreRollMs.builtIn), Rule::positiveOrBuiltIn, -1,
                u" ms"_s}),
        timing({PipelineSettings::wakeWordGraceMs.name(),
                text(QT_TRANSLATE_NOOP("VoiceLabTuning", "Wake-word silence grace")),
                text(QT_TRANSLATE_NOOP(
                    "VoiceLabTuning",
                    "After a wake-word fires, ignore silence for this long so you have time to start speaking "
                    "(1000–5000 ms).")),
                1000, 5000, 100, double(PipelineSettings::wakeWordGraceMs.builtIn), Rule::positiveOrBuiltIn, -1,
                u" ms"_s}),
        timing({BusinessConfig::RmsRejectFloorSettings::setting.name(),
                text(QT_TRANSLATE_NOOP("VoiceLabTuning", "RMS reject floor")),
                text(QT_TRANSLATE_NOOP(
                    "VoiceLabTuning",
                    "Loudness floor (dBFS). Recorded clips below this are dropped before reaching transcription. "
                    "Lower = more permissive; higher = only loud, clean speech.")),
                double(BusinessConfig::RmsRejectFloorSettings::minimumDb),
                double(BusinessConfig::RmsRejectFloorSettings::maximumDb), 1, VoicePipeline::defaultTranscribeFloorDb,
                Rule::nonZeroOrBuiltIn, -1, u" dBFS"_s}),
        timing({PipelineSettings::longUtteranceFastPathSec.name(),
                text(QT_TRANSLATE_NOOP("VoiceLabTuning", "Long-utterance fast-path")),
                text(QT_TRANSLATE_NOOP(
                    "VoiceLabTuning",
                    "Utterances longer than this skip the command-router round-trip and paste directly (5–30 "
                    "s). Trims ~3 s off long dictations.")),
                5, 30, 1, double(PipelineSettings::longUtteranceFastPathSec.builtIn), Rule::positiveOrBuiltIn, -1,
                u" s"_s}),
        timing(
            {BusinessConfig::EndWordConfidenceSettings::setting.name(),
             text(QT_TRANSLATE_NOOP("VoiceLabTuning", "End-word confidence")),
             text(QT_TRANSLATE_NOOP("VoiceLabTuning",
                                    "Power-user override for the same dial in Settings → Voice. Minimum transcription "
                                    "confidence to accept an end-word cut (35–75 %).")),
             35, 75, 1, double(BusinessConfig::EndWordConfidenceSettings::defaultPercent), Rule::positiveOrBuiltIn, -1,
             u"%"_s}),
    };
}

// These rows are not clamped when read. A short-word threshold stored as 0.50 is shown as "0.50",
// the value in force, while its thumb rests at the track's start, 0.60.
QList<VoiceLabTuning::Slider> wakeSensitivitySliders()
{
    using VoiceLabTuning::Rule;
    return {
        {WakeWordSettings::jaroWinklerThresholdShort.name(),
         text(QT_TRANSLATE_NOOP("VoiceLabTuning", "Sensitivity for short wake-words")),
         text(QT_TRANSLATE_NOOP(
             "VoiceLabTuning",
             "Words like “Nova” or “Juno” (4–5 letters). Lower = catches "
             "more variations like “Noma”/“Lova”; "
             "higher = stricter, fewer false fires. Your per-app override list still bounds what can fire, so "
             "this is safer than it looks.")),
         0.60,
         0.95,
         0.01,
         WakeWordSettings::jaroWinklerThresholdShort.builtIn,
         Rule::positiveOrBuiltIn,
         2,
         {}},
        {WakeWordSettings::jaroWinklerThreshold.name(),
         text(QT_TRANSLATE_NOOP("VoiceLabTuning", "Sensitivity for long wake-words")),
         text(QT_TRANSLATE_NOOP(
             "VoiceLabTuning",
             "Words like “Nolvar” or “hey Nolvar”. Higher = "
             "stricter; recommended to keep at 0.82 or above to avoid stray fires on normal speech.")),
         0.70,
         0.98,
         0.01,
         WakeWordSettings::jaroWinklerThreshold.builtIn,
         Rule::positiveOrBuiltIn,
         2,
         {}},
    };
}

// Kept apart from the sensitivity rows so that the two groups can be shown separately, yet
// wakeThresholdKeys joins them, so one reset clears both.
QList<VoiceLabTuning::Slider> wakePhonemeSliders()
{
    using VoiceLabTuning::Rule;
    return {
        {WakeWordSettings::trigramJaccardThresholdShort.name(),
         text(QT_TRANSLATE_NOOP("VoiceLabTuning", "Phoneme-overlap (short words)")),
         text(QT_TRANSLATE_NOOP(
             "VoiceLabTuning",
             "Secondary check — share of trigram phonemes between what was heard and the wake-word. Rarely "
             "needs tuning.")),
         0.30,
         0.70,
         0.05,
         WakeWordSettings::trigramJaccardThresholdShort.builtIn,
         Rule::positiveOrBuiltIn,
         2,
         {}},
        {WakeWordSettings::trigramJaccardThreshold.name(),
         text(QT_TRANSLATE_NOOP("VoiceLabTuning", "Phoneme-overlap (long words)")),
         text(QT_TRANSLATE_NOOP("VoiceLabTuning",
                                "Same secondary check as above, applied to longer wake-words. Rarely needs tuning.")),
         0.40,
         0.75,
         0.05,
         WakeWordSettings::trigramJaccardThreshold.builtIn,
         Rule::positiveOrBuiltIn,
         2,
         {}},
    };
}

// Unlike the other groups, these rows get their value through a member of the verification
// snapshot, not straight from the key.
QList<VoiceLabTuning::Slider> verificationSliders()
{
    using VoiceLabTuning::Rule;
    // A default-constructed snapshot holds the built-in limits, so each row takes its default from
    // there and no number is repeated in this table.
    const Snapshot builtIn;
    // The key is what write stores under and the member is what shown reads, so both must name the
    // same limit; a mismatched pair would compile, but moving the slider would not change the
    // value it shows.
    const auto row = [&builtIn](const char *key, const char *title, const char *subtitle, double from, double to,
                                double step, int decimals, const QString &unit, double Snapshot::*member) {
        // The title and subtitle arrive as marked English literals and are translated here, on
        // each build of the list.
        return VoiceLabTuning::Slider{
            QString::fromLatin1(key),   text(title), text(subtitle), from,  to,    step, builtIn.*member,
            Rule::verificationSnapshot, decimals,    unit,           false, member};
    };
    // Some of these tracks reach 0 or below: the HNR row runs from -10 to 15 and the
    // sustained-tone row starts at 0. A test on the sign could not tell such a setting from an
    // unset key, which is why the group leaves that decision to the snapshot.
    return {
        row("nolvar.tuning.hnrLow", QT_TRANSLATE_NOOP("VoiceLabTuning", "Background noise tolerance (HNR dB)"),
            QT_TRANSLATE_NOOP("VoiceLabTuning",
                              "Below this harmonic-to-noise ratio, the clip is treated as too noisy to be voice. Lower "
                              "= lets noisier "
                              "mics through."),
            -10, 15, 0.5, 1, u" dB"_s, &Snapshot::hnrLow),
        row("nolvar.tuning.flatnessHigh", QT_TRANSLATE_NOOP("VoiceLabTuning", "Noise-like cutoff (spectral flatness)"),
            QT_TRANSLATE_NOOP(
                "VoiceLabTuning",
                "Above this value the spectrum looks too uniform to be speech. Higher = lets reverberant / processed "
                "audio through."),
            0.2, 0.8, 0.01, 2, {}, &Snapshot::flatnessHigh),
        row("nolvar.tuning.centroidLowHard",
            QT_TRANSLATE_NOOP("VoiceLabTuning", "Voice pitch — lower edge (centroid Hz)"),
            QT_TRANSLATE_NOOP("VoiceLabTuning",
                              "Anything below this Hz is hard-rejected as bass-only. Lower this if Nolvar rejects your "
                              "voice when you "
                              "speak deeply."),
            60, 200, 5, -1, u" Hz"_s, &Snapshot::centroidLowHard),
        row("nolvar.tuning.centroidHighHard",
            QT_TRANSLATE_NOOP("VoiceLabTuning", "Voice pitch — upper edge (centroid Hz)"),
            QT_TRANSLATE_NOOP("VoiceLabTuning",
                              "Anything above this Hz is hard-rejected as hiss / cymbal-rich. Raise if Nolvar rejects "
                              "very high voices "
                              "or whisper-dictation."),
            5000, 9000, 100, -1, u" Hz"_s, &Snapshot::centroidHighHard),
        row("nolvar.tuning.f0IqrSoft", QT_TRANSLATE_NOOP("VoiceLabTuning", "Voice variation tolerance (F0 IQR Hz)"),
            QT_TRANSLATE_NOOP(
                "VoiceLabTuning",
                "Soft penalty above this prosodic-width — picks up animated speech with mixed F0 sources (vocals + "
                "music)."),
            30, 120, 5, -1, u" Hz"_s, &Snapshot::f0IqrSoft),
        row("nolvar.tuning.f0IqrHard", QT_TRANSLATE_NOOP("VoiceLabTuning", "Voice variation hard cap (F0 IQR Hz)"),
            QT_TRANSLATE_NOOP(
                "VoiceLabTuning",
                "Hard rejection threshold above the soft tolerance. Clearly multimodal audio (vocals + bass + drums) "
                "lands here."),
            60, 180, 5, -1, u" Hz"_s, &Snapshot::f0IqrHard),
        row("nolvar.tuning.f0IqrSustainedMin", QT_TRANSLATE_NOOP("VoiceLabTuning", "Sustained-tone floor (F0 IQR Hz)"),
            QT_TRANSLATE_NOOP(
                "VoiceLabTuning",
                "Below this prosodic width the clip is a sustained tone — synth note, hum, whistled — not "
                "natural speech. Lower if Nolvar rejects your monotone deliveries."),
            0, 15, 0.5, 1, u" Hz"_s, &Snapshot::f0IqrSustainedMin),
        row("nolvar.tuning.voicingRatioMin", QT_TRANSLATE_NOOP("VoiceLabTuning", "Minimum voiced-frame fraction"),
            QT_TRANSLATE_NOOP("VoiceLabTuning",
                              "Below this fraction of voiced frames the clip is mostly silence / drum / noise."),
            0.05, 0.4, 0.01, 2, {}, &Snapshot::voicingRatioMin),
        row("nolvar.tuning.mfccBonusThreshold", QT_TRANSLATE_NOOP("VoiceLabTuning", "Strong-timbre match bonus"),
            QT_TRANSLATE_NOOP(
                "VoiceLabTuning",
                "MFCC similarity above this gets a small bonus added to the final speaker score, forgiving small pitch "
                "quirks for strong timbre matches."),
            0.8, 0.98, 0.01, 2, {}, &Snapshot::mfccBonusThreshold),
        row("nolvar.tuning.adaptiveLearningThreshold",
            QT_TRANSLATE_NOOP("VoiceLabTuning", "Adaptive-learning acceptance"),
            QT_TRANSLATE_NOOP(
                "VoiceLabTuning",
                "MFCC similarity above this gets accepted as a new adaptive template, slowly improving the voiceprint "
                "over time."),
            0.8, 0.99, 0.01, 2, {}, &Snapshot::adaptiveLearningThreshold),
    };
}
}

namespace VoiceLabTuning
{
// Builds a new list on each call, with texts in the language in force at that moment. The caller
// owns the copy; for a pointer that outlives the call, use slider.
QList<Slider> sliders(Group group)
{
    // There is no default label, so a compiler that checks enum switches can point out a group
    // added without a case.
    switch (group) {
    case Group::alwaysOn:
        return alwaysOnSliders();
    case Group::advancedTiming:
        return timingSliders();
    case Group::wakeSensitivity:
        return wakeSensitivitySliders();
    case Group::wakePhoneme:
        return wakePhonemeSliders();
    case Group::verification:
        return verificationSliders();
    }
    // Reached only with a value that is none of the enumerators; the caller then gets an empty
    // list.
    return {};
}

// The returned pointer stays valid for the rest of the program's run, because it points into a
// constant list that is built once and not changed afterwards.
const Slider *slider(const QString &key)
{
    // Built on the first call and kept, so its texts stay in the language of that moment, whereas
    // sliders translates anew. A new group must be added to this loop as well, or its keys are not
    // found and write ignores them.
    static const QList<Slider> all = [] {
        QList<Slider> every;
        for (const Group group :
             {Group::alwaysOn, Group::advancedTiming, Group::wakeSensitivity, Group::wakePhoneme, Group::verification})
            every << sliders(group);
        return every;
    }();
    // A linear search that returns the first match, so a key must occur in one row only.
    const auto found = std::find_if(all.begin(), all.end(), [&key](const Slider &each) { return each.key == key; });
    return found == all.end() ? nullptr : &*found;
}

// Returns the value in force, which may lie outside the track: a pre-roll stored as 4000 is
// returned as 4000 although the track ends at 3000, and thumbPosition does the clamping for the
// drawing. Only the clamped rule holds the value itself.
double shown(const Slider &slider, const SettingsStore &settings)
{
    // A whole-number key reads as its reader reads it; text that is no number reads as 0.
    const double stored = slider.storesInteger ? double(settings.integer(slider.key)) : settings.real(slider.key);
    switch (slider.rule) {
    case Rule::positiveOrBuiltIn:
        return stored > 0 ? stored : slider.builtIn;
    case Rule::negativeOrBuiltIn:
        return stored < 0 ? stored : slider.builtIn;
    case Rule::nonZeroOrBuiltIn:
        return stored != 0 ? stored : slider.builtIn;
    case Rule::positiveOrBuiltInClamped:
        // The fallback comes before the clamp. Clamping first would lift an unset 0 to the track's
        // start, and the built-in value would never be shown.
        return std::clamp(stored > 0 ? stored : slider.builtIn, slider.from, slider.to);
    case Rule::verificationSnapshot:
        // Needs snapshotValue to be set, as every verification row does; a null member pointer
        // here would be undefined behaviour. The number read above is not used, since the snapshot
        // also considers the ".auto" value.
        return Snapshot::fresh(settings).*slider.snapshotValue;
    }
    return slider.builtIn;
}

// The two whole-number forms differ: -1 decimals truncates, so 1850.9 prints as "1850 ms", while 0
// decimals rounds, so 12.7 prints as "13 s".
QString valueText(const Slider &slider, double value)
{
    // The dash stands alone, without the unit.
    if (!std::isfinite(value))
        return u"\u2014"_s;
    // Formatted as a real number, never converted to an integer, so any stored value prints; the
    // added zero turns a truncated -0 into 0.
    const QString number = slider.decimals < 0 ? QString::number(std::trunc(value) + 0.0, 'f', 0)
                                               : QString::number(value, 'f', slider.decimals);
    return number + slider.unit;
}

double thumbPosition(const Slider &slider, double value)
{
    // NaN needs its own answer, because every comparison with it is false and std::clamp would
    // hand it straight back. An infinite value needs none: it clamps to one end of the track.
    if (std::isnan(value))
        return slider.from;
    return std::clamp(value, slider.from, slider.to);
}

// The row found by key decides the storage form. Real values are stored as given, neither clamped
// nor rounded to the row's step, so the caller is the one to keep them on the track.
void write(const QString &key, double value, SettingsStore &settings)
{
    const Slider *target = slider(key);
    if (!target || !std::isfinite(value))
        return;
    // Clamping comes first so that the conversion to qint64 only meets numbers within the track;
    // converting a huge double would be undefined. For the pre-roll, 1849.9 is stored as 1849 and
    // 3200.5 as 3000.
    if (target->storesInteger)
        settings.setValue(key, qint64(std::trunc(std::clamp(value, target->from, target->to))));
    else
        settings.setValue(key, value);
}

// The strictness key belongs to no group, so slider does not find it and write would ignore it;
// hence this separate reader and setter.
double strictness(const SettingsStore &settings)
{
    const double stored = settings.real(SpeakerVerifierSettings::speakerThreshold.name());
    // An unset key gives 0.74, a stored 0.80 gives 0.80, and a stored 0 or negative number gives
    // 0.74 again.
    return stored > 0 ? stored : strictnessBuiltIn;
}

QString strictnessText(double value)
{
    return std::isfinite(value) ? QString::number(value, 'f', 2) : u"\u2014"_s;
}

void setStrictness(double value, SettingsStore &settings)
{
    // Infinity and NaN are dropped and leave the previous value in place; any finite number is
    // stored as it comes.
    if (std::isfinite(value))
        settings.setValue(SpeakerVerifierSettings::speakerThreshold.name(), value);
}

QString polishRaw(const SettingsStore &settings)
{
    const auto &setting = AppsSettings::defaultPolishIntensity;
    // Asks whether the key is set rather than testing the text, so an unknown stored text is
    // returned unchanged and only a missing key becomes the Tidy value.
    return settings.isSet(setting) ? settings.get(setting) : PolishIntensities::rawValue(PolishIntensity::Tidy);
}

void setPolishRaw(const QString &raw, SettingsStore &settings)
{
    // The parse serves only as a check; what is stored is the raw text itself, which polishRaw
    // later returns.
    if (PolishIntensities::fromRawValue(raw))
        settings.set(AppsSettings::defaultPolishIntensity, raw);
}

// Read from the slider table rather than listed by hand, so the reset covers exactly the rows on
// show.
QStringList verificationKeys()
{
    QStringList keys;
    for (const Slider &each : sliders(Group::verification))
        keys << each.key;
    return keys;
}

void resetVerification(SettingsStore &settings)
{
    // Only the sliders' own keys are removed. A limit that has an ".auto" value therefore shows
    // that value after the reset, and the built-in one only when there is none.
    for (const QString &key : verificationKeys())
        settings.remove(key);
    // Must follow the removals: a refresh made before them would still pick up the old values.
    VoiceTuningSettings::refresh(settings);
}

QStringList wakeThresholdKeys()
{
    QStringList keys;
    // The sensitivity keys come first, then the phoneme keys, each group in the order of its rows.
    for (const Group group : {Group::wakeSensitivity, Group::wakePhoneme}) {
        for (const Slider &each : sliders(group))
            keys << each.key;
    }
    return keys;
}

// No snapshot is renewed here, because these rows use positiveOrBuiltIn and shown reads their keys
// from the store each time; once removed, they show their built-in values.
void resetWakeThresholds(SettingsStore &settings)
{
    for (const QString &key : wakeThresholdKeys())
        settings.remove(key);
}
}
