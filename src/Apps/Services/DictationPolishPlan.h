// The polish decision for one dictation: a fast dictation that matched snippets is polished after all.
#pragma once

#include "Core/PolishIntensity.h"

#include <QString>

struct DictationPolishPlan {
    enum class Reason { userSetting, snippetDetected };

    PolishIntensity requestedIntensity = PolishIntensity::Tidy;
    PolishIntensity effectiveIntensity = PolishIntensity::Tidy;
    Reason reason = Reason::userSetting;
    // Never negative.
    qint64 snippetHitCount = 0;

    // Only fast escalates, only to tidy, and only when snippets matched.
    [[nodiscard]] static DictationPolishPlan resolve(PolishIntensity requestedIntensity, qint64 snippetHitCount);
    [[nodiscard]] bool requiresBackend() const { return PolishIntensities::requiresBackend(effectiveIntensity); }
    [[nodiscard]] bool didEscalate() const { return effectiveIntensity != requestedIntensity; }
    // "user_setting", "snippet_detected".
    [[nodiscard]] static QString rawValue(Reason reason);
    friend bool operator==(const DictationPolishPlan &, const DictationPolishPlan &) = default;
};
