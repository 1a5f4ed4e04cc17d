/*
 * Builds the resolver of the effective polish from the per-app settings, the app categorization,
 * the voice profiles and the general settings, all taken from the container's accessors.
 */
#include "App/Container/FeatureSlots.h"

#include "Apps/Services/AppCategorizationService.h"
#include "Apps/Services/EffectivePolishResolver.h"
#include "Apps/Services/PerAppSettingsService.h"
#include "Apps/Services/VoiceProfileLoader.h"

EffectivePolishResolver &FeatureSlots::effectivePolishResolver()
{
    return m_slots.slot<EffectivePolishResolver>("effectivePolishResolver", [this] {
        return std::make_unique<EffectivePolishResolver>(perAppSettingsService(), appCategorizationService(),
                                                         voiceProfileLoader(), settings());
    });
}
