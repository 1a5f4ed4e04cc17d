/*
 * Builds the satellite kinds and turns polish edit steps into their text names and back.
 */
#include "DynamicIsland/IslandModels.h"

using namespace Qt::StringLiterals;

QString PolishEditSteps::rawValue(PolishEditStep step)
{
    return step == PolishEditStep::intensity ? u"intensity"_s : u"tone"_s;
}

// Exact, case-sensitive match: "tone" gives the tone step, "Tone" or an empty string gives none.
std::optional<PolishEditStep> PolishEditSteps::fromRawValue(const QString &raw)
{
    if (raw == "intensity"_L1)
        return PolishEditStep::intensity;
    if (raw == "tone"_L1)
        return PolishEditStep::tone;
    return std::nullopt;
}

// Tint stays an invalid QColor and both flags false; an app badge brings its own colours.
Satellite::Kind Satellite::Kind::app(const QString &badge, const QList<QColor> &gradient)
{
    return {Type::app, badge, gradient, {}, false, false};
}

Satellite::Kind Satellite::Kind::icon(const QString &glyph, const QColor &tint, bool active, bool glow)
{
    return {Type::icon, glyph, {}, tint, active, glow};
}

Satellite::Kind Satellite::Kind::symbol(const QString &name, const QColor &tint, bool active, bool glow)
{
    return {Type::symbol, name, {}, tint, active, glow};
}
