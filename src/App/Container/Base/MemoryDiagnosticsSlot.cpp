#include "App/Container/Container.h"

#include "Core/MemoryDiagnostics.h"

MemoryDiagnostics &Container::memoryDiagnostics()
{
    return m_slots.slot<MemoryDiagnostics>("memoryDiagnostics", [] { return std::make_unique<MemoryDiagnostics>(); });
}
