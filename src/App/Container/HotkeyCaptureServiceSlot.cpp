#include "App/Container/Container.h"

#include "Voice/Pipeline/UnavailableHotkeyCapture.h"

HotkeyCaptureService &Container::hotkeyCaptureService()
{
    // Until the recorder joins, a start fails with a message instead of hanging.
    return m_slots.slot<UnavailableHotkeyCapture>("hotkeyCaptureService",
                                                  [] { return std::make_unique<UnavailableHotkeyCapture>(); });
}
