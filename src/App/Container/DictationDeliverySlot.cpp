/*
 * Answers requests for a DictationDelivery with the paste-based implementation, built from the
 * paste service and the app state.
 */
#include "App/Container/Container.h"

#include "Voice/Delivery/PasteDictationDelivery.h"

DictationDelivery &Container::dictationDelivery()
{
    return m_slots.slot<PasteDictationDelivery>("dictationDelivery",
                                                [this] { return std::make_unique<PasteDictationDelivery>(pasteService(), appState()); });
}
