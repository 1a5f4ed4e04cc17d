/*
 * Builds both chip rows as plain values, computed afresh from the arguments on each call. Tones
 * without a key are filtered out, the rest become chips through one helper shared by both rows,
 * and the style source chips come last, when the caller's flags or the draft's contents call for
 * them. A tone chip and a style source chip are never highlighted together, because tone keys
 * count only while the tone source is applied. The labels for measuring come from the editor's own
 * row, so the two stay in step.
 */
#include "DynamicIsland/Panel/IslandChipRows.h"

#include "Apps/Services/TonePresetLocalization.h"
#include "Core/PolishIntensity.h"
#include "DynamicIsland/IslandStore.h"
#include "DynamicIsland/IslandText.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
LocalizedTone tone(const QString &key, const QString &display)
{
    LocalizedTone item;
    item.key = key;
    item.display = display;
    return item;
}

// A built-in tone offered while the catalogue has none, named as every other view names it.
LocalizedTone builtInTone(const QString &key)
{
    return tone(key, TonePresetLocalization::displayName(key, QString()));
}

// Blank text counts as none, so a sample or prompt of spaces and line breaks alone brings up no
// chip.
bool hasText(const QString &text)
{
    return !text.trimmed().isEmpty();
}

// Meant for the samples and the custom prompt only: any other source would get the custom prompt's
// wording under its own key.
IslandChip styleChip(PolishStyleSource source, bool selected)
{
    const bool samples = source == PolishStyleSource::Samples;
    IslandChip chip;
    chip.action = IslandChip::Action::styleSource;
    chip.key = PolishStyleSources::rawValue(source);
    chip.label = samples ? IslandAnswerChips::samplesLabel() : IslandAnswerChips::customPromptLabel();
    chip.tooltip = samples
        ? islandText(QT_TRANSLATE_NOOP("IslandStore", "Polish in the voice of messages you’ve written in this app"))
        : islandText(QT_TRANSLATE_NOOP("IslandStore", "Polish using your own free-form instruction for this app"));
    chip.accessibleName = samples ? islandText(QT_TRANSLATE_NOOP("IslandStore", "Polish using my samples"))
                                  : islandText(QT_TRANSLATE_NOOP("IslandStore", "Polish using my custom prompt"));
    chip.selected = selected;
    return chip;
}

IslandChip toneChip(const LocalizedTone &tone, bool selected)
{
    // The values follow the order of IslandChip's fields; several neighbours are strings, so a
    // swap there would still compile. The accessible name stays empty, which makes the label the
    // spoken text.
    return {IslandChip::Action::tone, tone.key, tone.display, tone.description, {}, selected};
}
}

namespace IslandAnswerChips
{
QString rawLabel()
{
    // The third argument is a disambiguation used in looking up the translation, so it has to
    // match the one in the translation files.
    return QCoreApplication::translate("IslandStore", "Raw", "Chip: revert to unpolished transcript");
}

QString samplesLabel()
{
    return u"✨ "_s + islandText(QT_TRANSLATE_NOOP("IslandStore", "My samples"));
}

QString customPromptLabel()
{
    return u"📝 "_s + islandText(QT_TRANSLATE_NOOP("IslandStore", "Custom"));
}

QList<LocalizedTone> fallbackTones()
{
    return {builtInTone(u"casual"_s), builtInTone(u"formal"_s), builtInTone(u"work_casual"_s),
            builtInTone(u"punchy"_s)};
}

QList<LocalizedTone> displayedTones(const QList<LocalizedTone> &tones)
{
    QList<LocalizedTone> shown = tones.isEmpty() ? fallbackTones() : tones;
    // Runs after the fallback was chosen: a list holding nothing but tones without a key ends up
    // empty rather than replaced by the fallback tones.
    shown.removeIf([](const LocalizedTone &item) { return item.key.isEmpty(); });
    return shown;
}

QList<IslandChip> row(const QList<LocalizedTone> &tones, const std::optional<QString> &activeKey,
                      PolishStyleSource activeStyleSource, bool hasSamples, bool hasCustomPrompt)
{
    // With samples or the custom prompt applied, neither the raw chip nor a tone is highlighted,
    // even if `activeKey` still names one. An `activeKey` without a value equals no key, so it
    // highlights nothing either.
    const bool toneApplied = activeStyleSource == PolishStyleSource::Tone;
    QList<IslandChip> chips{{IslandChip::Action::revertToRaw,
                             {},
                             rawLabel(),
                             islandText(QT_TRANSLATE_NOOP("IslandStore", "Revert to the unpolished transcribed text")),
                             {},
                             toneApplied && activeKey == QLatin1StringView(IslandStore::rawToneKey)}};
    for (const LocalizedTone &item : displayedTones(tones))
        chips.append(toneChip(item, toneApplied && activeKey == item.key));
    if (hasSamples)
        chips.append(styleChip(PolishStyleSource::Samples, activeStyleSource == PolishStyleSource::Samples));
    if (hasCustomPrompt)
        chips.append(styleChip(PolishStyleSource::CustomPrompt, activeStyleSource == PolishStyleSource::CustomPrompt));
    return chips;
}
}

namespace IslandEditPolishChips
{
LocalizedTone offTone()
{
    LocalizedTone off = tone(QString(), u"—"_s);
    off.description = islandText(QT_TRANSLATE_NOOP("IslandStore", "No specific tone — model uses a neutral register."));
    return off;
}

QList<LocalizedTone> fallbackTones()
{
    return {builtInTone(u"casual"_s), builtInTone(u"work_casual"_s), builtInTone(u"formal"_s),
            builtInTone(u"punchy"_s)};
}

QList<IslandChip> row(const PolishEditDraft &draft, const QList<LocalizedTone> &tones)
{
    QList<IslandChip> chips;
    // The intensity step shows its own chips and nothing else; the tones and style sources below
    // belong to the other case.
    if (draft.step == PolishEditStep::intensity) {
        for (PolishIntensity intensity : PolishIntensities::all())
            chips.append({IslandChip::Action::intensity, PolishIntensities::rawValue(intensity),
                          PolishIntensities::label(intensity), {}, {}, intensity == draft.intensity});
        return chips;
    }
    const bool toneSource = draft.polishStyleSource == PolishStyleSource::Tone;
    // The off chip goes in ahead of the loop, since the loop drops every tone with an empty key
    // and would drop this one too. It is highlighted when the draft's tone key is the empty one.
    QList<LocalizedTone> shown{offTone()};
    for (const LocalizedTone &item : tones.isEmpty() ? fallbackTones() : tones) {
        if (!item.key.isEmpty())
            shown.append(item);
    }
    for (const LocalizedTone &item : shown)
        chips.append(toneChip(item, toneSource && draft.toneKey == item.key));
    // One sample with text in it is enough.
    if (std::any_of(draft.sampleMessages.cbegin(), draft.sampleMessages.cend(), hasText))
        chips.append(styleChip(PolishStyleSource::Samples, draft.polishStyleSource == PolishStyleSource::Samples));
    if (hasText(draft.customPrompt))
        chips.append(styleChip(PolishStyleSource::CustomPrompt, draft.polishStyleSource == PolishStyleSource::CustomPrompt));
    return chips;
}

QStringList measuredLabels(const PolishEditDraft &draft, const QList<LocalizedTone> &tones)
{
    QStringList labels = IslandChips::labels(row(draft, tones));
    // Relies on row() putting the off chip first in this step, which also means the list is never
    // empty here. The intensity labels are measured unchanged.
    if (draft.step == PolishEditStep::tone)
        labels.first() = u"(off)"_s;
    return labels;
}
}

namespace IslandChips
{
QStringList labels(const QList<IslandChip> &chips)
{
    QStringList list;
    for (const IslandChip &chip : chips)
        list.append(chip.label);
    return list;
}
}
