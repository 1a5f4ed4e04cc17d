/*
 * Keeps one MemoryDiagnostics object, built on first read without any collaborators.
 */
#include "App/Container/BaseSlots.h"

#include "Core/MemoryDiagnostics.h"

MemoryDiagnostics &BaseSlots::memoryDiagnostics()
{
    return m_slots.slot<MemoryDiagnostics>("memoryDiagnostics", [] { return std::make_unique<MemoryDiagnostics>(); });
}
