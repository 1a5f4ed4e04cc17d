// The names of the funnel metrics: one per onboarding step seen, and the milestones of the
// first-run journey.
#pragma once

#include "Core/OnboardingStep.h"

#include <QStringList>

namespace FunnelMetric
{
// "permissions", "language", "tone", "signup", "learn", "mode", "practice", "first_app".
[[nodiscard]] QString stepSlug(OnboardingStep step);
// "onb_view_" and the step's slug.
[[nodiscard]] QString stepViewed(OnboardingStep step);
// Every metric: the step views in step order, then the launch, sign-in, onboarding, dictation and
// permission milestones.
[[nodiscard]] QStringList allNames();
}
