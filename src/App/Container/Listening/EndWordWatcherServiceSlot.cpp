/*
 * Builds the end-word watcher with its audio subscription, speech recognizer factory, permission
 * access and language source, then registers a health object for it. Callers see it through the
 * EndWordWatcherService interface.
 */
#include "App/Container/ListeningSlots.h"

#include "Health/PermissionWatcherService.h"
#include "Health/ServiceHealthCoordinator.h"
#include "Platform/Desktop/PreferredLanguages.h"
#include "Platform/Speech/PocketSphinxRecognizerFactory.h"
#include "Voice/Listening/Ambient/AmbientStream16kFeed.h"
#include "Voice/Listening/EndWord/EndWordWatcherHealth.h"
#include "Voice/Listening/EndWord/SpeechEndWordWatcher.h"
#include "Voice/Input/InputBus/AudioInputBusService.h"

EndWordWatcherService &ListeningSlots::endWordWatcherService()
{
    return m_slots.slot<SpeechEndWordWatcher>("endWordWatcherService", [this] {
        // The refresh callback below captures this service by reference, so it must live as long
        // as the watcher can call back.
        PermissionWatcherService &permissions = permissionWatcherService();
        SpeechEndWordWatcher::Neighbours neighbours{
            // It listens along with the ambient listener's own capture, asked for at the first arming.
            [this](AudioInputBusService::TapHandler handler) -> std::unique_ptr<TapSubscription> {
                return ambientStream16kFeed().subscribe(std::move(handler));
            },
            std::make_unique<PocketSphinxRecognizerFactory>(), permissions, [&permissions] { permissions.forceRefresh(); },
            &PreferredLanguages::ofSession};
        auto watcher = std::make_unique<SpeechEndWordWatcher>(std::move(neighbours), settings(), clock());
        // The health object refers to the watcher itself; returning the unique_ptr afterwards
        // moves only the ownership, so that reference stays valid.
        serviceHealthCoordinator().registerService(*new EndWordWatcherHealth(*watcher));
        return watcher;
    });
}
