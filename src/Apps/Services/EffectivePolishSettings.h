// The intensity and tone one dictation is polished with, and which layer gave each.
#pragma once

#include "Core/PolishIntensity.h"

#include <QString>

struct EffectivePolishSettings {
    // Raw values are the case names; callers log them.
    enum class ResolutionSource { perAppOverride, appCatalog, classifier, userGlobalDefault, fallback };

    PolishIntensity intensity = PolishIntensity::Tidy;
    // May be empty.
    QString toneKey;
    ResolutionSource intensitySource = ResolutionSource::fallback;
    ResolutionSource toneSource = ResolutionSource::fallback;

    [[nodiscard]] static QString rawValue(ResolutionSource source);
    friend bool operator==(const EffectivePolishSettings &, const EffectivePolishSettings &) = default;
};
