#include "App/Container/Container.h"

#include "TextDelivery/TextDeliveryRoad.h"

TextDeliveryRoad &Container::textDeliveryRoad()
{
    return m_slots.slot<TextDeliveryRoad>("textDeliveryRoad", [this] {
        return std::make_unique<TextDeliveryRoad>(hostActivation(), pasteService(), postActionResolver(), clock());
    });
}
