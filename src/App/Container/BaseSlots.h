// The bottom floor of the container: the process's time and settings, the crash reporter and the
// fault and memory reporting every service is built with; it also keeps the registry of built slots.
#pragma once

#include "App/Container/SlotRegistry.h"

class Clock;
class SettingsStore;
class FaultReporter;
class MemoryDiagnostics;
class SentryMonitoringService;

class BaseSlots
{
public:
    // The process's defaults for time and settings: the system clock and the standard store.
    Clock &clock();
    SettingsStore &settings();

    // Each slot is defined in its own <Slot>Slot.cpp, next to its wiring, in the sub-folder of the
    // floor it stands on.
    // What every service reports faults through, and the crash reporter behind it.
    FaultReporter &faultReporter();
    SentryMonitoringService &crashReporter();
    MemoryDiagnostics &memoryDiagnostics();

    // Which services exist, in the order they were built (diagnostics and tests).
    [[nodiscard]] const SlotRegistry &registry() const { return m_slots; }

protected:
    BaseSlots() = default;

    // The one registry of every floor, so services are built and kept in one order.
    SlotRegistry m_slots;
};
