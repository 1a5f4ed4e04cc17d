#include "App/Container/Container.h"

#include "App/State/DictationReadinessBinding.h"
#include "Auth/AuthGate.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Input/Liveness/AudioLivenessWatchdogService.h"

DictationReadinessBinding &Container::dictationReadinessBinding()
{
    return m_slots.slot<DictationReadinessBinding>("dictationReadinessBinding", [this] {
        AuthGate &gate = authGate();
        AudioLivenessWatchdogService &liveness = audioLivenessWatchdog();
        auto binding = std::make_unique<DictationReadinessBinding>(
            appState(),
            DictationReadinessBinding::Sources{serviceHealthCoordinator(), permissionWatcherService(),
                                               dictationModeController(), speakerVerifierService(),
                                               wakeWordDetectorService(), [&gate] { return gate.isAuthorized(); },
                                               [&liveness] { return liveness.isStuck(); }},
            clock());
        QObject::connect(&liveness, &AudioLivenessWatchdogService::isStuckChanged, binding.get(),
                         &DictationReadinessBinding::inputStuckDelivered, Qt::QueuedConnection);
        QObject::connect(&audioInputDeviceService(), &AudioInputDeviceService::didChange, binding.get(),
                         &DictationReadinessBinding::inputDevicesChanged, Qt::QueuedConnection);
        return binding;
    });
}
