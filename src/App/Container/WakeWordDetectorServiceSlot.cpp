#include "App/Container/Container.h"

#include "Voice/WakeWord/AbsentWakeWordDetector.h"

WakeWordDetectorService &Container::wakeWordDetectorService()
{
    return m_slots.slot<WakeWordDetectorService>("wakeWordDetectorService",
                                                 [] { return std::make_unique<AbsentWakeWordDetector>(); });
}
