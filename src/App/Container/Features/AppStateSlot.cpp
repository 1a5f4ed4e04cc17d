#include "App/Container/FeatureSlots.h"

#include "AppState/AppState.h"
#include "Models/ModelContainerProvider.h"

AppState &FeatureSlots::appState()
{
    return m_slots.slot<AppState>("appState", [this] {
        // The store opens (or falls back to memory) first, so the state can say which it was.
        modelContainer();
        auto state = std::make_unique<AppState>(settings());
        state->setPersistentStoreFailure(ModelContainerProvider::didFallbackToInMemory(),
                                         ModelContainerProvider::fallbackReason());
        return state;
    });
}
