#include "App/Container/PlatformSlots.h"

#include "Platform/X11/CompositorWatch.h"

CompositorWatch &PlatformSlots::compositorWatch()
{
    return m_slots.slot<CompositorWatch>("compositorWatch",
                                         [this] { return std::make_unique<CompositorWatch>(x11Connection()); });
}
