#include "App/Container/PlatformSlots.h"

#include "Core/AppConstants.h"
#include "Networking/AuthService.h"

AuthService &PlatformSlots::authService()
{
    return m_slots.slot<AuthService>(
        "authService", [this] { return std::make_unique<AuthService>(AppConstants::backendBaseURL(), clock()); });
}
