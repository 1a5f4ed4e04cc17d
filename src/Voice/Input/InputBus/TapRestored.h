// A lane delivers again after a rebuild: its format and the route context its buffers now carry.
#pragma once

#include "Voice/Input/InputBus/BusRouteContext.h"
#include "Voice/Input/InputBus/TapID.h"

struct TapRestored {
    TapID tap = TapID::ambientRaw;
    AudioFormat newFormat;
    BusRouteContext routeContext;
};
