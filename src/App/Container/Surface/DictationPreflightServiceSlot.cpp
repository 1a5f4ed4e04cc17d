#include "App/Container/SurfaceSlots.h"

#include "Voice/Roads/Preflight/DictationPreflightService.h"

DictationPreflightService &SurfaceSlots::dictationPreflightService()
{
    return m_slots.slot<DictationPreflightService>("dictationPreflightService", [this] {
        return std::make_unique<DictationPreflightService>(audioInputDeviceService(), voiceProfileLoader(),
                                                           spokenLanguagesService(), settings(), clock(), eventLog(),
                                                           faultReporter());
    });
}
