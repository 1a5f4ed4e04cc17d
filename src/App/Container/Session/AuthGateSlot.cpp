/*
 * Builds the sign-in gate once, over the user session and the backend's notifications.
 */
#include "App/Container/SessionSlots.h"

#include "Auth/AuthGate.h"
#include "Networking/BackendNotifications.h"

AuthGate &SessionSlots::authGate()
{
    return m_slots.slot<AuthGate>("authGate",
                                  [this] { return std::make_unique<AuthGate>(userSession(), backendNotifications()); });
}
