#include "App/Container/Container.h"

#include "Core/AppConstants.h"
#include "Networking/AuthService.h"

AuthService &Container::authService()
{
    return m_slots.slot<AuthService>(
        "authService", [this] { return std::make_unique<AuthService>(AppConstants::backendBaseURL(), clock()); });
}
