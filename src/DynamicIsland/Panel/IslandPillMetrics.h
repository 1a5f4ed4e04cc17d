// The size of the island's pill in every state, computed from text alone (one single-line
// measurement per label) so that the pill can morph before its content is laid out.
#pragma once

#include "DynamicIsland/IslandState.h"

#include <QFont>
#include <QSizeF>
#include <QStringList>

namespace IslandPillMetrics
{
// A paste-failed text wider than this scrolls: the pill has stopped growing and the key hint
// takes the rest.
inline constexpr double marqueeThreshold = 360;

// What the chip rows of the answer and the polish editor show, in order.
struct ChipLabels {
    QStringList answer;
    QStringList editingPolish;
};

[[nodiscard]] QSizeF pillSize(const IslandState &state, const ChipLabels &chips = {});

// The fonts the pill's texts are drawn with; sizes in logical pixels.
[[nodiscard]] QFont systemFont(double pixels, QFont::Weight weight);
[[nodiscard]] QFont monospacedFont(double pixels, QFont::Weight weight);
[[nodiscard]] QFont geistFont(double pixels, QFont::Weight weight);

// The typographic width of `text` on one line, rounded up.
[[nodiscard]] double measuredWidth(const QString &text, const QFont &font);

[[nodiscard]] double pasteFailedTextWidth(const QString &text);
[[nodiscard]] bool pasteFailedTextScrolls(const QString &text);
[[nodiscard]] double pausedPillWidth(const QString &message);
[[nodiscard]] double thinkingPillWidth(const QString &label);
[[nodiscard]] double errorPillWidth(const QString &message);
[[nodiscard]] double sansMedium11Width(const QString &text);
// 12.6 per emoji scalar, 10.1 per East Asian wide one (a whole em of the chips' 9.5 px font and
// its tracking, where a Latin letter takes 0.6 em), 6.3 per other scalar: a flag counts twice.
[[nodiscard]] double estimatedLabelWidth(const QString &label);
[[nodiscard]] bool isEmojiScalar(char32_t scalar);
[[nodiscard]] bool isWideScalar(char32_t scalar);
// Kept clear at each side of the panel: the outermost captions and a button grown under the
// pointer reach a little past their circles.
inline constexpr double panelEdgeMargin = 8;
// The widest pill that leaves this many satellites beside it on the panel.
[[nodiscard]] double roomBesideSatellites(qsizetype satellites);
[[nodiscard]] double chipRowNaturalWidth(const QStringList &labels, double chipPadding, double spacing, double outerPadding);
[[nodiscard]] double measuredChipRowWidth(const QStringList &labels, double chipPadding, double spacing, double outerPadding);
}
