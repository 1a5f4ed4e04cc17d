#include "App/Container/PlatformSlots.h"

#include "Platform/Power/LinuxThermalPressure.h"

ThermalPressure &PlatformSlots::thermalPressure()
{
    return m_slots.slot<ThermalPressure>("thermalPressure", [this] {
        return std::make_unique<LinuxThermalPressure>(QStringLiteral("/sys/class/thermal"),
                                                      QDBusConnection::systemBus(), clock());
    });
}
