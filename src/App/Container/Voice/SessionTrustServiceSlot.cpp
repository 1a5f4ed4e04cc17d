/*
 * Supplies the session trust service, built from the container's settings alone, through the slot
 * of the same name.
 */
#include "App/Container/Container.h"

#include "Voice/Listening/Speaker/SessionTrustService.h"

SessionTrustService &Container::sessionTrustService()
{
    return m_slots.slot<SessionTrustService>("sessionTrustService",
                                             [this] { return std::make_unique<SessionTrustService>(settings()); });
}
