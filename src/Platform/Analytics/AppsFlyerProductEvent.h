// The product milestones reported to install attribution, each with the name its ledger key
// uses and the event name the attribution service receives.
#pragma once

#include <QString>

enum class AppsFlyerProductEvent { globalModeSelected, firstAppConfigured, onboardingCompleted, firstRealDictation };

namespace AppsFlyerProductEvents
{
[[nodiscard]] QString milestoneName(AppsFlyerProductEvent event);
// "af_complete_registration" for a completed onboarding: the service's own registration event.
[[nodiscard]] QString sdkEventName(AppsFlyerProductEvent event);
}
