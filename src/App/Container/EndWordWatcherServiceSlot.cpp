/*
 * Builds the end word watcher around a recognizer factory, the permission watcher, the preferred
 * languages and a function that subscribes to the audio input bus. The permission watcher is
 * resolved while the factory runs, the bus only when the subscribing function is called.
 */
#include "App/Container/Container.h"

#include "Health/PermissionWatcherService.h"
#include "Health/ServiceHealthCoordinator.h"
#include "Platform/Desktop/PreferredLanguages.h"
#include "Platform/Speech/PocketSphinxRecognizerFactory.h"
#include "Voice/EndWord/EndWordWatcherHealth.h"
#include "Voice/EndWord/SpeechEndWordWatcher.h"
#include "Voice/InputBus/AudioInputBusService.h"

EndWordWatcherService &Container::endWordWatcherService()
{
    return m_slots.slot<SpeechEndWordWatcher>("endWordWatcherService", [this] {
        // Taken once because it serves twice: as a neighbour itself and inside the refresh
        // function.
        PermissionWatcherService &permissions = permissionWatcherService();
        SpeechEndWordWatcher::Neighbours neighbours{
            // The bus is asked for at the first arming: a watcher never armed leaves it unbuilt.
            [this](AudioInputBusService::TapHandler handler) -> std::unique_ptr<TapSubscription> {
                auto subscribed = audioInputBusService().subscribe(TapID::ambient16k, std::move(handler));
                // A failed subscription becomes a null pointer: the caller learns that there is no
                // tap, but not why.
                if (!subscribed)
                    return nullptr;
                // The value is moved out of the result, which hands ownership of the subscription
                // to the caller.
                return std::move(subscribed).value();
            },
            std::make_unique<PocketSphinxRecognizerFactory>(), permissions, [&permissions] { permissions.forceRefresh(); },
            &PreferredLanguages::ofSession};
        auto watcher = std::make_unique<SpeechEndWordWatcher>(std::move(neighbours), settings(), clock());
        serviceHealthCoordinator().registerService(*new EndWordWatcherHealth(*watcher));
        return watcher;
    });
}
