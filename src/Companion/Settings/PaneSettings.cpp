/*
 * Presents the pane's two switches and its voice tuning chip rows from the settings store, holding
 * no values of its own. Reads fetch the stored value, and writes go straight to the store; when
 * the store reports one of the watched keys, a single changed signal tells the screens to read
 * everything again. The row's number travels out in tuningRows and comes back in choose, where
 * VoiceTuningRows does the actual reading and writing. Without a store, the switches show their
 * built-in values and writes do nothing.
 */
#include "Companion/Settings/PaneSettings.h"

#include "Companion/Shared/CompanionServices.h"
#include "Companion/Settings/VoiceTuningRows.h"
#include "Core/SettingsStore.h"
#include "Triggers/Pointer/PointerActivationSettings.h"
#include "Voice/Shared/SilencePauseSettings.h"
#include "Voice/Roads/Continuous/ContinuousSettings.h"
#include "Voice/Shared/PipelineSettings.h"
#include "Voice/Shared/WakeWordSettings.h"

#include <QCoreApplication>
#include <QSet>

using namespace Qt::StringLiterals;
using VoiceTuningRows::Row;

namespace
{
// Called through a class, so that the catalogue tools read the same context as the lookup.
struct PaneSettingsTexts {
    Q_DECLARE_TR_FUNCTIONS(PaneSettingsTexts)
};

struct RowTexts {
    QString title;
    QString detail;
};

// The stable name of a row, and of the group of the pane that holds it.
struct RowPlace {
    QString key;
    QString group;
};

// The names are plain literals, kept out of translation, so screens can match on them in any
// language.
RowPlace place(Row row)
{
    switch (row) {
    case Row::maxDictation:
        return {u"maxDictation"_s, u"endOfDictation"_s};
    case Row::silencePause:
        return {u"silencePause"_s, u"endOfDictation"_s};
    case Row::stitchingWindow:
        return {u"stitchingWindow"_s, u"endOfDictation"_s};
    case Row::sileroThreshold:
        return {u"sileroThreshold"_s, u"sensitivity"_s};
    case Row::endWordConfidence:
        return {u"endWordConfidence"_s, u"sensitivity"_s};
    case Row::acousticThreshold:
        return {u"acousticThreshold"_s, u"acousticModel"_s};
    }
    // Reached only by a value that is no enumerator. The switch has no default case, so a compiler
    // that warns about switches can point out a row added without a place.
    return {};
}

RowTexts texts(Row row)
{
    switch (row) {
    case Row::maxDictation:
        return {PaneSettingsTexts::tr("Max dictation length"),
                PaneSettingsTexts::tr(
                    "Hard cap on a single dictation. Above this Nolvar will force-stop even if you’re still "
                    "speaking.")};
    case Row::silencePause:
        return {PaneSettingsTexts::tr("End-of-utterance pause"),
                PaneSettingsTexts::tr("How long Nolvar waits after you stop speaking before sending the dictation.")};
    case Row::stitchingWindow:
        return {PaneSettingsTexts::tr("Stitching window"),
                PaneSettingsTexts::tr(
                    "If you start speaking again within this window, both utterances become one message.")};
    case Row::sileroThreshold:
        return {
            PaneSettingsTexts::tr("Silence detection sensitivity"),
            PaneSettingsTexts::tr("How strict Nolvar is about deciding you stopped. Lower = closes faster but may cut "
                                  "mid-sentence; higher = more patient, more tolerant of pauses.")};
    case Row::endWordConfidence:
        return {PaneSettingsTexts::tr("End-word confidence"),
                PaneSettingsTexts::tr("Minimum confidence required for Nolvar to accept an end-word like “send”. "
                                      "Higher = fewer false-positive cuts on conversational speech.")};
    case Row::acousticThreshold:
        return {PaneSettingsTexts::tr("Acoustic sensitivity"),
                PaneSettingsTexts::tr(
                    "How confident the acoustic model must be before it wakes Nolvar. Lower = catches more "
                    "voices and accents but may fire on similar-sounding words; higher = stricter.")};
    }
    return {};
}

// Every key a chip row, a switch or the reset reads.
const QSet<QString> &watchedKeys()
{
    // Built once, on the first call, and shared from then on. A setting shown in the pane but
    // absent from this set would keep its old look after a change made elsewhere. A key that is
    // also among the reset keys is held once.
    static const QSet<QString> keys = [] {
        QSet<QString> all{PointerActivationSettings::doublePressHoldEnabled.name(),
                          WakeWordSettings::acousticLaneEnabled.name(),
                          SilencePauseSettings::silenceHysteresisMs.name(),
                          ContinuousSettings::stitchingWindowMs.name(), PipelineSettings::acousticWakeThreshold.name()};
        for (const QString &key : VoiceTuningRows::resetKeys())
            all.insert(key);
        return all;
    }();
    return keys;
}
}

PaneSettings::PaneSettings(SettingsStore *settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{
    if (m_settings) {
        // The store reports every key it changes, so keys the pane does not show are dropped here.
        // With this object as context, the connection ends when it is destroyed.
        connect(m_settings, &SettingsStore::changed, this, [this](const QString &key) {
            if (watchedKeys().contains(key))
                Q_EMIT changed();
        });
    }
}

PaneSettings *PaneSettings::create(QQmlEngine *, QJSEngine *)
{
    return new PaneSettings(CompanionServices::settings());
}

bool PaneSettings::doublePressHoldEnabled() const
{
    // The setting carries both its key and its built-in value, so the fallback without a store
    // cannot drift from the definition.
    const auto &setting = PointerActivationSettings::doublePressHoldEnabled;
    return m_settings ? m_settings->get(setting) : setting.builtIn;
}

void PaneSettings::setDoublePressHoldEnabled(bool enabled)
{
    // Emits nothing itself: changed follows once the store reports this key, the same way as for a
    // change made elsewhere.
    if (m_settings)
        m_settings->set(PointerActivationSettings::doublePressHoldEnabled, enabled);
}

bool PaneSettings::acousticModelEnabled() const
{
    const auto &setting = WakeWordSettings::acousticLaneEnabled;
    return m_settings ? m_settings->get(setting) : setting.builtIn;
}

void PaneSettings::setAcousticModelEnabled(bool enabled)
{
    if (m_settings)
        m_settings->set(WakeWordSettings::acousticLaneEnabled, enabled);
}

QVariantList PaneSettings::tuningRows() const
{
    QVariantList rows;
    // The acoustic switch decides which rows are shown, which is one reason its key is watched:
    // turning it must make the screens read the list again.
    for (const Row row : VoiceTuningRows::shown(acousticModelEnabled())) {
        QStringList labels;
        // Labels keep the order of the chips, so a position in this list is also the chip's
        // position in its row.
        for (const auto &chip : VoiceTuningRows::chips(row))
            labels << chip.label;
        const RowTexts words = texts(row);
        const RowPlace where = place(row);
        // Only the silence pause row asks for a grid. A selected value of -1 stands for no marked
        // chip, as when there is no store.
        rows.append(QVariantMap{{u"row"_s, int(row)},
                                {u"key"_s, where.key},
                                {u"group"_s, where.group},
                                {u"title"_s, words.title},
                                {u"detail"_s, words.detail},
                                {u"grid"_s, row == Row::silencePause},
                                {u"chips"_s, labels},
                                {u"selected"_s, m_settings ? VoiceTuningRows::selectedIndex(row, *m_settings) : -1}});
    }
    return rows;
}

void PaneSettings::choose(int row, int index)
{
    // The number comes from QML, so it is checked before the cast to Row. The check takes
    // maxDictation as the lowest enumerator and acousticThreshold as the highest; a row added
    // outside that span would be ignored here until the bounds are moved.
    if (m_settings && row >= int(Row::maxDictation) && row <= int(Row::acousticThreshold))
        VoiceTuningRows::choose(Row(row), index, *m_settings);
}

void PaneSettings::resetVoiceTuning()
{
    if (m_settings)
        VoiceTuningRows::resetVoiceTuning(*m_settings);
}
