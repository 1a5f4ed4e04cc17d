/*
 * Wires the dictation preflight service to seven of the container's parts. The factory body asks
 * for them, so entering the accessor does not by itself reach for the device, voice profile or
 * language services.
 */
#include "App/Container/Container.h"

#include "Voice/Roads/Preflight/DictationPreflightService.h"

DictationPreflightService &Container::dictationPreflightService()
{
    return m_slots.slot<DictationPreflightService>("dictationPreflightService", [this] {
        return std::make_unique<DictationPreflightService>(audioInputDeviceService(), voiceProfileLoader(),
                                                           spokenLanguagesService(), settings(), clock(), eventLog(),
                                                           faultReporter());
    });
}
