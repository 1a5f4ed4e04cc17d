/*
 * Builds the onboarding sample store together with the voiceprint enrolment it receives as a peer,
 * which rests on the speaker verifier and the microphone calibration.
 */
#include "App/Container/FeatureSlots.h"

#include "Auth/UserSession.h"
#include "Onboarding/OnboardingVoiceprintSampleStore.h"
#include "Onboarding/SpeakerVoiceprintEnrolment.h"

OnboardingVoiceprintSampleStore &FeatureSlots::onboardingVoiceprintSampleStore()
{
    return m_slots.slot<OnboardingVoiceprintSampleStore>("onboardingVoiceprintSampleStore", [this] {
        // Resolved first because the peers below need it, and held by its base type, so the store
        // is handed only a VoiceprintEnrolment.
        VoiceprintEnrolment &enrolment = m_slots.slot<SpeakerVoiceprintEnrolment>(
            "onboardingVoiceprintEnrolment", [this] {
                return std::make_unique<SpeakerVoiceprintEnrolment>(speakerVerifierService(), micCalibrationService());
            });
        // The user id comes from a function, so each call gives the user of that moment.
        OnboardingVoiceprintSampleStore::Peers peers{settings(), enrolment, analyticsSink(), eventLog(),
                                                     [this] { return userSession().currentUserId(); }};
        return std::make_unique<OnboardingVoiceprintSampleStore>(std::move(peers));
    });
}
