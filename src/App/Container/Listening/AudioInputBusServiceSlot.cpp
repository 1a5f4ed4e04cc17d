#include "App/Container/ListeningSlots.h"

#include "Health/PermissionWatcherService.h"
#include "Platform/Audio/CaptureAudioEngine.h"
#include "Voice/Input/InputBus/AudioInputBusService.h"

AudioInputBusService &ListeningSlots::audioInputBusService()
{
    return m_slots.slot<AudioInputBusService>("audioInputBusService", [this] {
        PermissionWatcherService &permissions = permissionWatcherService();
        AudioInputBusService::Neighbours neighbours{audioInputDeviceService(),
                                                    audioEngineTeardown(),
                                                    audioLivenessWatchdog(),
                                                    sleepWakeMonitor(),
                                                    busFallbackBudget(),
                                                    [&permissions] { return permissions.canStartAudioEngine(); }};
        return std::make_unique<AudioInputBusService>(std::move(neighbours),
                                                      std::make_unique<CaptureAudioEngineFactory>(audioHardware()),
                                                      settings(), clock(), eventLog(), faultReporter());
    });
}
