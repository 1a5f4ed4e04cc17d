/*
 * Fills the container's model slot with what ModelContainerProvider::makeContainer() returns.
 */
#include "Core/Container/Container.h"
#include "Models/ModelContainerProvider.h"

ModelContainer &Container::modelContainer()
{
    return m_slots.slot<ModelContainer>("modelContainer", [] { return ModelContainerProvider::makeContainer(); });
}
