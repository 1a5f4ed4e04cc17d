/*
 * Converts step numbers to steps and finds neighbours by index arithmetic; fromIndex holds the
 * range check for both ends.
 */
#include "Onboarding/OnboardingSteps.h"

std::optional<OnboardingStep> OnboardingSteps::fromIndex(int index)
{
    if (index < 0 || index >= count)
        return std::nullopt;
    return OnboardingStep(index);
}

std::optional<OnboardingStep> OnboardingSteps::next(OnboardingStep step)
{
    return fromIndex(index(step) + 1);
}

std::optional<OnboardingStep> OnboardingSteps::previous(OnboardingStep step)
{
    return fromIndex(index(step) - 1);
}
