#include "App/Container/PlatformSlots.h"

#include "Platform/Power/LinuxPowerProfile.h"

LinuxPowerProfile &PlatformSlots::powerProfile()
{
    return m_slots.slot<LinuxPowerProfile>(
        "powerProfile", [] { return std::make_unique<LinuxPowerProfile>(QDBusConnection::systemBus()); });
}
