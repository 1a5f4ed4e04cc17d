/*
 * Builds the autocomplete settings service on the container's settings, with the event log as its
 * only other dependency.
 */
#include "App/Container/FeatureSlots.h"

#include "Autocomplete/Settings/AutocompleteSettingsService.h"

AutocompleteSettingsService &FeatureSlots::autocompleteSettingsService()
{
    return m_slots.slot<AutocompleteSettingsService>("autocompleteSettingsService", [this] {
        return std::make_unique<AutocompleteSettingsService>(settings(), eventLog());
    });
}
