/*
 * Takes both onboarding faces from Theme::sans, so a change there reaches them.
 */
#include "Onboarding/Components/OnboardingType.h"

#include "DesignSystem/Theme.h"

QFont OnboardingType::title()
{
    return Theme::sans(40, QFont::DemiBold);
}

QFont OnboardingType::text(double size, int weight)
{
    return Theme::sans(size, weight);
}
