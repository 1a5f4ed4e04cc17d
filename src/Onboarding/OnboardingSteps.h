// The onboarding's steps as the flow moves through them: their order and neighbours (the names
// the user reads are the views' own, StepLabels.qml).
#pragma once

#include "Core/OnboardingStep.h"

#include <optional>

namespace OnboardingSteps
{
inline constexpr OnboardingStep first = OnboardingStep::permissions;
inline constexpr int count = 8;

[[nodiscard]] constexpr int index(OnboardingStep step) { return int(step); }
// None outside 0…7.
[[nodiscard]] std::optional<OnboardingStep> fromIndex(int index);
// None after the last step.
[[nodiscard]] std::optional<OnboardingStep> next(OnboardingStep step);
// None before the first step.
[[nodiscard]] std::optional<OnboardingStep> previous(OnboardingStep step);
}
