/*
 * Maps each milestone to its two names, which differ only for onboardingCompleted.
 */
#include "Platform/Analytics/AppsFlyerProductEvent.h"

using namespace Qt::StringLiterals;

QString AppsFlyerProductEvents::milestoneName(AppsFlyerProductEvent event)
{
    switch (event) {
    case AppsFlyerProductEvent::globalModeSelected:
        return u"global_mode_selected"_s;
    case AppsFlyerProductEvent::firstAppConfigured:
        return u"first_app_configured"_s;
    case AppsFlyerProductEvent::onboardingCompleted:
        return u"onboarding_completed"_s;
    case AppsFlyerProductEvent::firstRealDictation:
        return u"first_real_dictation"_s;
    }
    // Reached only by a value outside the enumerators; the switch has no default, so a compiler
    // can warn about a new enumerator without a name.
    return {};
}

QString AppsFlyerProductEvents::sdkEventName(AppsFlyerProductEvent event)
{
    if (event == AppsFlyerProductEvent::onboardingCompleted)
        return u"af_complete_registration"_s;
    return milestoneName(event);
}
