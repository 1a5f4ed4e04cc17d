/*
 * Works out a step's state and rounded ends from its index, counted from 0.
 */
#include "Onboarding/Components/StepProgressSegments.h"

#include "Onboarding/OnboardingSteps.h"

StepSegment StepProgressSegments::segment(int step, int current, bool jumpable)
{
    const int last = OnboardingSteps::count - 1;
    StepSegment segment;
    segment.isCurrent = step == current;
    segment.isUpcoming = step > current;
    segment.canJump = step <= current && jumpable;
    // With current 2, step 1 rounds its trailing end, step 2 both and step 3 its leading end.
    segment.roundsLeading = step == 0 || step == current || step == current + 1;
    segment.roundsTrailing = step == last || step == current || step == current - 1;
    return segment;
}

int StepProgressSegments::stepCount()
{
    return OnboardingSteps::count;
}
