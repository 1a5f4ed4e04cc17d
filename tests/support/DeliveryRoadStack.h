// The one road text takes into another application, over a given paste service and desktop, with
// no application's own key after a paste configured.
#pragma once

#include "Core/SettingsStore.h"
#include "TextDelivery/HostActivation.h"
#include "TextDelivery/PerAppPostActionSource.h"
#include "TextDelivery/PostActionResolver.h"
#include "TextDelivery/TextDeliveryRoad.h"

struct DeliveryRoadStack {
    DeliveryRoadStack(Workspace &workspace, PasteService &paste, SettingsStore &settings, Clock &clock)
        : hostActivation(workspace, clock)
        , postActions(settings, PerAppPostActionSource::unconfigured())
        , road(hostActivation, paste, postActions, clock)
    {
    }

    HostActivation hostActivation;
    PostActionResolver postActions;
    TextDeliveryRoad road;
};
