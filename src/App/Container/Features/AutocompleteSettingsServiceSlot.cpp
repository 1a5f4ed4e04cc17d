#include "App/Container/Container.h"

#include "Autocomplete/Settings/AutocompleteSettingsService.h"

AutocompleteSettingsService &Container::autocompleteSettingsService()
{
    return m_slots.slot<AutocompleteSettingsService>("autocompleteSettingsService", [this] {
        return std::make_unique<AutocompleteSettingsService>(settings(), eventLog());
    });
}
