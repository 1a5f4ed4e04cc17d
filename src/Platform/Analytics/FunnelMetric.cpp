/*
 * Derives the step metrics from the onboarding steps: stepSlug() fixes the spelling, stepViewed()
 * adds the prefix, and allNames() runs the listed steps through both before appending the
 * milestones.
 */
#include "Platform/Analytics/FunnelMetric.h"

using namespace Qt::StringLiterals;

QString FunnelMetric::stepSlug(OnboardingStep step)
{
    switch (step) {
    case OnboardingStep::permissions:
        return u"permissions"_s;
    case OnboardingStep::language:
        return u"language"_s;
    case OnboardingStep::tone:
        return u"tone"_s;
    case OnboardingStep::signUp:
        // One word, unlike first_app. The slug is part of the metric name, so signUp is counted as
        // onb_view_signup, and another spelling would be a different metric.
        return u"signup"_s;
    case OnboardingStep::learn:
        return u"learn"_s;
    case OnboardingStep::mode:
        return u"mode"_s;
    case OnboardingStep::practice:
        return u"practice"_s;
    case OnboardingStep::firstApp:
        return u"first_app"_s;
    }
    return {};
}

QString FunnelMetric::stepViewed(OnboardingStep step)
{
    return u"onb_view_"_s + stepSlug(step);
}

QStringList FunnelMetric::allNames()
{
    QStringList names;
    // A new step needs an entry in allOnboardingSteps as well as a case in stepSlug(); without the
    // entry its view metric is absent from this list.
    for (const OnboardingStep step : allOnboardingSteps)
        names.append(stepViewed(step));
    // The permission metrics are the permission watcher's names for each grant.
    names << u"app_first_launch"_s << u"signin_started"_s << u"signin_completed"_s << u"onboarding_completed"_s
          << u"first_dictation"_s << u"perm_granted_microphone"_s << u"perm_granted_speech"_s
          << u"perm_granted_accessibility"_s << u"perm_granted_input"_s;
    return names;
}
