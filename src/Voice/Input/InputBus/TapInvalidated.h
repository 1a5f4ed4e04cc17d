// A lane's buffers stop or change: the lane, why, and the format and route it delivered until now.
#pragma once

#include "Voice/Input/InputBus/BusInvalidationReason.h"
#include "Voice/Input/InputBus/BusRouteContext.h"
#include "Voice/Input/InputBus/TapID.h"

#include <optional>

struct TapInvalidated {
    TapID tap = TapID::ambientRaw;
    BusInvalidationReason reason;
    AudioFormat oldFormat;
    std::optional<BusRouteContext> oldRouteContext;
};
