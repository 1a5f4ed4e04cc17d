// A lane's buffers stop or change: the lane, why, and the format and route it delivered until now.
#pragma once

#include "Voice/InputBus/BusInvalidationReason.h"
#include "Voice/InputBus/BusRouteContext.h"
#include "Voice/InputBus/TapID.h"

#include <optional>

struct TapInvalidated {
    TapID tap = TapID::ambientRaw;
    BusInvalidationReason reason;
    AudioFormat oldFormat;
    std::optional<BusRouteContext> oldRouteContext;
};
