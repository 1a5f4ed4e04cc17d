#include "App/Container/PlatformSlots.h"

#include "Platform/Desktop/PortalReduceMotionSetting.h"

ReduceMotionSetting &PlatformSlots::reduceMotionSetting()
{
    return m_slots.slot<ReduceMotionSetting>("reduceMotionSetting",
                                             [] { return std::make_unique<PortalReduceMotionSetting>(); });
}
