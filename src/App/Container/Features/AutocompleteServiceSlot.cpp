/*
 * Builds the service for autocomplete suggestions from the backend's base URL and four services of
 * the container.
 */
#include "App/Container/FeatureSlots.h"

#include "Auth/UserSession.h"
#include "Autocomplete/Network/AutocompleteService.h"
#include "Core/AppConstants.h"

AutocompleteService &FeatureSlots::autocompleteService()
{
    return m_slots.slot<AutocompleteService>("autocompleteService", [this] {
        // The pointers are filled from references, so none of the four is null, and the service
        // does not own what they point to.
        AutocompleteService::Dependencies dependencies;
        dependencies.backendClient = &backendClient();
        dependencies.session = &userSession();
        dependencies.settings = &settings();
        dependencies.clock = &clock();
        return std::make_unique<AutocompleteService>(AppConstants::backendBaseURL(), std::move(dependencies));
    });
}
