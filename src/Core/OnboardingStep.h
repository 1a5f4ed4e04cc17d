// The steps of onboarding, in the order the user meets them.
#pragma once

enum class OnboardingStep { permissions = 0, language, tone, signUp, learn, mode, practice, firstApp };

inline constexpr OnboardingStep allOnboardingSteps[] = {
    OnboardingStep::permissions, OnboardingStep::language, OnboardingStep::tone,     OnboardingStep::signUp,
    OnboardingStep::learn,       OnboardingStep::mode,     OnboardingStep::practice, OnboardingStep::firstApp,
};
