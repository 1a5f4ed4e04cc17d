// The chips inside the pill, as the views draw them and the pill's width formulas measure them:
// the answer's row (raw transcript, one chip per tone, the user's samples and custom prompt) and
// the polish editor's row (the four intensities, or the tones with an "off" chip first). Which
// chip is highlighted follows only from what is applied now, or from the editor's draft.
#pragma once

#include "Apps/LocalizedTone.h"
#include "Core/PolishStyleSource.h"
#include "DynamicIsland/IslandModels.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct IslandChip {
    enum class Action { revertToRaw, tone, styleSource, intensity };
    Action action = Action::tone;
    // The tone key, the style source's or the intensity's raw value; empty for the raw chip.
    QString key;
    QString label;
    QString tooltip;
    // What a screen reader says; the label when empty.
    QString accessibleName;
    bool selected = false;

    friend bool operator==(const IslandChip &, const IslandChip &) = default;
};

namespace IslandAnswerChips
{
[[nodiscard]] QString rawLabel();
[[nodiscard]] QString samplesLabel();
[[nodiscard]] QString customPromptLabel();
// Offered when the tones have not been loaded (yet).
[[nodiscard]] QList<LocalizedTone> fallbackTones();
// The given tones, or the fallback ones for an empty list; tones without a key are left out.
[[nodiscard]] QList<LocalizedTone> displayedTones(const QList<LocalizedTone> &tones);

[[nodiscard]] QList<IslandChip> row(const QList<LocalizedTone> &tones, const std::optional<QString> &activeKey,
                                    PolishStyleSource activeStyleSource, bool hasSamples, bool hasCustomPrompt);
}

namespace IslandEditPolishChips
{
// The chip for "no particular tone": the empty key.
[[nodiscard]] LocalizedTone offTone();
// The editor's own order, work casual second.
[[nodiscard]] QList<LocalizedTone> fallbackTones();

[[nodiscard]] QList<IslandChip> row(const PolishEditDraft &draft, const QList<LocalizedTone> &tones);
// The labels the pill's width is measured from: the off chip's dash counts as "(off)", which
// leaves the row a little room.
[[nodiscard]] QStringList measuredLabels(const PolishEditDraft &draft, const QList<LocalizedTone> &tones);
}

namespace IslandChips
{
[[nodiscard]] QStringList labels(const QList<IslandChip> &chips);
}
