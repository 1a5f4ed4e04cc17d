#include "App/Container/Container.h"

#include "Platform/Desktop/PortalReduceMotionSetting.h"

ReduceMotionSetting &Container::reduceMotionSetting()
{
    return m_slots.slot<ReduceMotionSetting>("reduceMotionSetting",
                                             [] { return std::make_unique<PortalReduceMotionSetting>(); });
}
