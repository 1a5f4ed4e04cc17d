/*
 * Assembles the dictation delivery service from its peers and returns it as the DictationDelivery
 * interface. The peers cover the text road and paste, the application in front, what is learned
 * and recorded afterwards, and a live permission check. They are gathered into one struct and
 * moved into the service.
 */
#include "App/Container/VoicePartSlots.h"

#include "Health/PermissionWatcherService.h"
#include "TextDelivery/TextDeliveryRoad.h"
#include "Voice/Roads/Delivery/DictationDeliveryService.h"
#include "Voice/Roads/Delivery/DictationRecordWriter.h"
#include "Voice/Roads/Templates/PromptTemplateAttributionStore.h"

DictationDelivery &VoicePartSlots::dictationDelivery()
{
    return m_slots.slot<DictationDeliveryService>("dictationDelivery", [this] {
        // A local pointer that the callback below copies; capturing it by reference would dangle
        // once the factory returns.
        PermissionWatcherService *permissions = &permissionWatcherService();
        // The initializers are positional, so their order must follow the order of the members in
        // Peers. The permission is a callback, so it is read at each call and not fixed when the
        // service is built.
        DictationDeliveryService::Peers peers{textDeliveryRoad(),
                                              pasteService(),
                                              hostActivation(),
                                              postActionResolver(),
                                              workspace(),
                                              appContextService(),
                                              dictionaryAutoLearnService(),
                                              dictationRecordWriter(),
                                              analyticsSink(),
                                              [permissions] { return permissions->accessibilityGrantedNow(); },
                                              &modelContainer(),
                                              &promptTemplateAttribution()};
        return std::make_unique<DictationDeliveryService>(std::move(peers), settings(), clock(), eventLog(),
                                                          faultReporter());
    });
}
