/*
 * Maps an island state to a pill size by measuring or estimating its text, adding fixed room for
 * what surrounds it and clamping the width to a range per state. Two width sources feed the chip
 * rows: the answer row uses a per-scalar estimate, the polish editor real font metrics. The
 * paste-failed width and its scrolling test share one measurement, so the point where the pill
 * stops growing and the point where its text starts to move stay together.
 */
#include "DynamicIsland/Panel/IslandPillMetrics.h"

#include "Core/GraphemeText.h"
#include "DesignSystem/Nolvar.h"
#include "DynamicIsland/Panel/IslandPanelGeometry.h"

#include <QFontDatabase>
#include <QFontMetricsF>

#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>

namespace IslandPillMetrics
{
namespace
{
double clampWidth(double width, double low, double high)
{
    // The upper bound is applied last, so it wins should the bounds ever cross.
    return std::min(std::max(width, low), high);
}

QFont sized(QFont font, double pixels, QFont::Weight weight)
{
    // Point sizes at the 96 dpi the views are laid out in: the views ask for the same sizes.
    font.setPointSizeF(pixels * 0.75);
    font.setWeight(weight);
    return font;
}

// Labels of 60 and 40 with padding 8, spacing 4 and outer padding 14 give 76 + 56 + 4 + 28 = 164.
// The width function is passed in so that estimated and measured rows share this sum.
double chipRowWidth(const QStringList &labels, double chipPadding, double spacing, double outerPadding,
                    double (*labelWidth)(const QString &))
{
    // Without this an empty row would come out as its outer padding less one spacing.
    if (labels.isEmpty())
        return 0;
    double sum = 0;
    for (const QString &label : labels)
        sum += labelWidth(label) + 2 * chipPadding;
    return sum + double(labels.size() - 1) * spacing + 2 * outerPadding;
}

double geistBold11Width(const QString &label)
{
    return measuredWidth(label, geistFont(11, QFont::Bold));
}
}

QFont systemFont(double pixels, QFont::Weight weight)
{
    return sized(QFontDatabase::systemFont(QFontDatabase::GeneralFont), pixels, weight);
}

QFont monospacedFont(double pixels, QFont::Weight weight)
{
    return sized(QFontDatabase::systemFont(QFontDatabase::FixedFont), pixels, weight);
}

QFont geistFont(double pixels, QFont::Weight weight)
{
    return Nolvar::sans(pixels, weight);
}

double measuredWidth(const QString &text, const QFont &font)
{
    return std::ceil(QFontMetricsF(font).horizontalAdvance(text));
}

double pasteFailedTextWidth(const QString &text)
{
    return measuredWidth(text, systemFont(11.5, QFont::Medium));
}

bool pasteFailedTextScrolls(const QString &text)
{
    return pasteFailedTextWidth(text) > marqueeThreshold;
}

double pausedPillWidth(const QString &message)
{
    const double width = QFontMetricsF(monospacedFont(10.5, QFont::Bold)).horizontalAdvance(message);
    // Each counted grapheme adds 1.2 to the font's own advance, and rounding up comes after the
    // sum. Twenty graphemes with an advance of 126 need 150 + 49 = 199 and get the minimum of 240.
    return clampWidth(std::ceil(double(GraphemeText::count(message)) * 1.2 + width) + 49, 240, 560);
}

double thinkingPillWidth(const QString &label)
{
    return clampWidth(measuredWidth(label, systemFont(11, QFont::Normal)) + 70, 150, 300);
}

double errorPillWidth(const QString &message)
{
    return clampWidth(measuredWidth(message, systemFont(11, QFont::Medium)) + 50, 240, 560);
}

double sansMedium11Width(const QString &text)
{
    return measuredWidth(text, geistFont(11, QFont::Medium));
}

bool isEmojiScalar(char32_t scalar)
{
    const auto c = UChar32(scalar);
    // Digits, # and * carry the Unicode emoji property too; below the threshold only scalars shown
    // as emoji by default count, so "3" keeps the width of a plain character.
    return u_hasBinaryProperty(c, UCHAR_EMOJI)
        && (scalar > 0x238C || u_hasBinaryProperty(c, UCHAR_EMOJI_PRESENTATION));
}

bool isWideScalar(char32_t scalar)
{
    const auto width = UEastAsianWidth(u_getIntPropertyValue(UChar32(scalar), UCHAR_EAST_ASIAN_WIDTH));
    return width == U_EA_WIDE || width == U_EA_FULLWIDTH;
}

double estimatedLabelWidth(const QString &label)
{
    double width = 0;
    // Going through UCS-4 makes a surrogate pair one scalar. Emoji are tested first because many
    // of them are East Asian wide as well and would otherwise get 10.1.
    for (char32_t scalar : label.toUcs4())
        width += isEmojiScalar(scalar) ? 12.6 : isWideScalar(scalar) ? 10.1 : 6.3;
    return width;
}

double roomBesideSatellites(qsizetype satellites)
{
    using namespace IslandPanelGeometry;
    // Three satellites leave 720 - 114 - 16 = 590, none leaves 704.
    return panelSize.width() - double(satellites) * (satelliteSize + rowSpacing) - 2 * panelEdgeMargin;
}

double chipRowNaturalWidth(const QStringList &labels, double chipPadding, double spacing, double outerPadding)
{
    return chipRowWidth(labels, chipPadding, spacing, outerPadding, &estimatedLabelWidth);
}

double measuredChipRowWidth(const QStringList &labels, double chipPadding, double spacing, double outerPadding)
{
    return chipRowWidth(labels, chipPadding, spacing, outerPadding, &geistBold11Width);
}

QSizeF pillSize(const IslandState &state, const ChipLabels &chips)
{
    using Kind = IslandState::Kind;
    switch (state.kind()) {
    case Kind::idle:
    case Kind::warming:
        return {40, 9};
    case Kind::hovered:
        return {260, 32};
    case Kind::alwaysOnArmed:
        return {96, 14};
    case Kind::listening:
        return {280, 36};
    case Kind::paused:
        return {pausedPillWidth(state.text()), 28};
    case Kind::thinking: {
        const auto streamed = state.streamingText();
        // A stream that is present but still empty keeps the label's width. Fifty graphemes give
        // 50 × 6 + 32 = 332, and from 68 on the pill stays at 440.
        if (streamed && !streamed->isEmpty())
            return {clampWidth(double(GraphemeText::count(*streamed)) * 6 + 32, 150, 440), 32};
        return {thinkingPillWidth(state.text()), 32};
    }
    case Kind::answer:
        return {clampWidth(std::ceil(chipRowNaturalWidth(chips.answer, 8, 4, 14)) + 12, 180, 640), 36};
    case Kind::pasteFailed:
        // A text of 360, the marquee threshold, reaches exactly the cap of 460; change one of the
        // three numbers and the others have to follow.
        return {clampWidth(std::ceil(pasteFailedTextWidth(state.text()) + 100), 280, 460), 36};
    case Kind::editingPolish:
        return {clampWidth(std::ceil(measuredChipRowWidth(chips.editingPolish, 10, 6, 8)) + 8, 180, 680), 36};
    case Kind::error:
    case Kind::notRecognized:
        return {errorPillWidth(state.text()), 32};
    case Kind::micAdvisory: {
        const auto action = state.actionLabel();
        // The action's own width comes on top of its larger allowance: a 40 wide action adds 138,
        // no action adds 90.
        const double extra = action ? sansMedium11Width(*action) + 98 : 90;
        return {clampWidth(sansMedium11Width(state.text()) + extra, 240, 560), 32};
    }
    }
    // A kind that no case above names gets the idle size.
    return {40, 9};
}
}
