#include "App/Container/FeatureSlots.h"

#include "TextDelivery/TextDeliveryRoad.h"

TextDeliveryRoad &FeatureSlots::textDeliveryRoad()
{
    return m_slots.slot<TextDeliveryRoad>("textDeliveryRoad", [this] {
        return std::make_unique<TextDeliveryRoad>(hostActivation(), pasteService(), postActionResolver(), clock());
    });
}
