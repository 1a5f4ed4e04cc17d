/*
 * Maps each row of preset chips to the setting behind it, for reading and for writing. chips() is
 * the common ground: selectedIndex() looks for the value from effective() in that list, and
 * choose() takes an index into the same list, so positions mean the same in both directions. Chips
 * carry whole numbers in the row's unit, and the acoustic threshold, stored as a fraction, is
 * converted to percent on reading and back on writing. The reset works on its own list of keys,
 * which differs from the rows.
 */
#include "Companion/Settings/VoiceTuningRows.h"

#include "Core/BusinessConfig.h"
#include "Core/SettingsStore.h"
#include "Voice/Shared/SilencePauseSettings.h"
#include "Voice/Roads/Continuous/ContinuousSettings.h"
#include "Voice/Shared/PipelineSettings.h"
#include "Voice/Shared/RecorderSettings.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace
{
// Called through a class, so that the catalogue tools read the same context as the lookup.
struct VoiceTuningTexts {
    Q_DECLARE_TR_FUNCTIONS(VoiceTuningTexts)
};

// Label and value come from the same number: 15 gives the chip "15%" with the value 15.
QList<VoiceTuningRows::Chip> percentChips(const QList<int> &percents)
{
    QList<VoiceTuningRows::Chip> result;
    for (const int percent : percents)
        result.append({QString::number(percent) + u'%', percent});
    return result;
}

// Equals one of the acoustic chips, so the 20% chip is lit while no usable threshold is stored.
constexpr qint64 builtInAcousticPercent = 20;
}

namespace VoiceTuningRows
{
QList<Row> shown(bool acousticModelEnabled)
{
    QList<Row> rows{Row::maxDictation, Row::silencePause, Row::stitchingWindow, Row::sileroThreshold,
                    Row::endWordConfidence};
    // Appended last, so the positions of the other rows do not shift when the model is switched on
    // or off.
    if (acousticModelEnabled)
        rows << Row::acousticThreshold;
    return rows;
}

QList<Chip> chips(Row row)
{
    QList<Chip> result;
    switch (row) {
    case Row::maxDictation:
        for (const int seconds : BusinessConfig::MaxDictationSettings::presets())
            result.append({formatSec(seconds), seconds});
        return result;
    case Row::silencePause:
        for (const auto &preset : SilencePauseSettings::presets())
            result.append({preset.label, preset.ms});
        return result;
    case Row::stitchingWindow:
        // Labels are in seconds, values in the milliseconds the setting stores: "0.3 S" goes with
        // 300.
        return {{VoiceTuningTexts::tr("0.3 S"), 300},
                {VoiceTuningTexts::tr("0.6 S"), 600},
                {VoiceTuningTexts::tr("1.0 S"), 1000},
                {VoiceTuningTexts::tr("2.0 S"), 2000}};
    case Row::sileroThreshold:
        return percentChips(BusinessConfig::SileroThresholdSettings::presets());
    case Row::endWordConfidence:
        return percentChips(BusinessConfig::EndWordConfidenceSettings::presets());
    case Row::acousticThreshold:
        return percentChips({10, 15, 20, 30, 40});
    }
    return result;
}

std::optional<qint64> effective(Row row, const SettingsStore &settings)
{
    switch (row) {
    case Row::maxDictation:
        return settings.get(RecorderSettings::maxDictationSec);
    case Row::silencePause: {
        // Compared as stored: a pause the chips do not offer lights none of them.
        const auto &setting = SilencePauseSettings::silenceHysteresisMs;
        // The built-in value is used when nothing is stored; otherwise the integer is read by its
        // key name, not through the typed get() of the other rows.
        return settings.isSet(setting) ? settings.integer(setting.name()) : setting.builtIn;
    }
    case Row::stitchingWindow:
        return settings.get(ContinuousSettings::stitchingWindowMs);
    case Row::sileroThreshold:
        return settings.get(BusinessConfig::SileroThresholdSettings::setting);
    case Row::endWordConfidence:
        return settings.get(BusinessConfig::EndWordConfidenceSettings::setting);
    case Row::acousticThreshold: {
        const double fraction = settings.real(PipelineSettings::acousticWakeThreshold.name());
        // Not a number, like 0 or below, means the built-in threshold, as the wake lane reads it.
        if (!(fraction > 0))
            return builtInAcousticPercent;
        // Checked before the conversion, which is undefined for a value no integer holds.
        const double percent = std::round(fraction * 100);
        if (!std::isfinite(percent) || percent > double(std::numeric_limits<int>::max()))
            return std::nullopt;
        return qint64(percent);
    }
    }
    return std::nullopt;
}

int selectedIndex(Row row, const SettingsStore &settings)
{
    const auto value = effective(row, settings);
    // No value and a value without a chip both end as -1, so a caller cannot tell them apart from
    // the index.
    if (!value)
        return -1;
    const QList<Chip> all = chips(row);
    // Should two chips hold the same value, the first is the one lit.
    for (int i = 0; i < all.size(); ++i) {
        if (all.at(i).value == *value)
            return i;
    }
    return -1;
}

void choose(Row row, int index, SettingsStore &settings)
{
    // The list is built again here, so the index must come from the chips of this same row.
    const QList<Chip> all = chips(row);
    if (index < 0 || index >= all.size())
        return;
    const qint64 value = all.at(index).value;
    switch (row) {
    case Row::maxDictation:
        settings.set(RecorderSettings::maxDictationSec, value);
        return;
    case Row::silencePause:
        settings.set(SilencePauseSettings::silenceHysteresisMs, value);
        return;
    case Row::stitchingWindow:
        settings.set(ContinuousSettings::stitchingWindowMs, value);
        return;
    case Row::sileroThreshold:
        settings.set(BusinessConfig::SileroThresholdSettings::setting, value);
        return;
    case Row::endWordConfidence:
        settings.set(BusinessConfig::EndWordConfidenceSettings::setting, value);
        return;
    case Row::acousticThreshold:
        // Dividing by 100.0 keeps the fraction, which integer division would lose: 15 is stored as
        // 0.15, and effective() rounds it back to 15.
        settings.set(PipelineSettings::acousticWakeThreshold, double(value) / 100.0);
        return;
    }
}

QString formatSec(qint64 seconds)
{
    // The first test keeps 0 out of the minutes, since 0 % 60 is 0 too: 0 reads "0 S". 90 leaves a
    // remainder of 30 and stays "90 S", while 600 becomes "10 MIN".
    if (seconds > 59 && seconds % 60 == 0)
        return VoiceTuningTexts::tr("%1 MIN").arg(seconds / 60);
    return VoiceTuningTexts::tr("%1 S").arg(seconds);
}

QStringList resetKeys()
{
    // Three of these keys belong to chip rows: the dictation limit, the Silero threshold and the
    // end-word confidence. The other four have no row here, so a reset also changes values that
    // these chips do not show.
    return {RecorderSettings::maxDictationSec.name(),
            BusinessConfig::SileroThresholdSettings::setting.name(),
            BusinessConfig::EndWordConfidenceSettings::setting.name(),
            PipelineSettings::wakeWordPreRollMs.name(),
            PipelineSettings::wakeWordGraceMs.name(),
            BusinessConfig::RmsRejectFloorSettings::setting.name(),
            PipelineSettings::longUtteranceFastPathSec.name()};
}

void resetVoiceTuning(SettingsStore &settings)
{
    // Keys are removed one by one, so a listener may see some of them reset while others still
    // hold their old value.
    for (const QString &key : resetKeys())
        settings.remove(key);
}
}
