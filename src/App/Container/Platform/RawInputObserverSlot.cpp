#include "App/Container/PlatformSlots.h"

#include "Platform/RawInput/X11RawInputObserver.h"

RawInputObserver &PlatformSlots::rawInputObserver()
{
    return m_slots.slot<RawInputObserver>("rawInputObserver",
                                          [this] { return std::make_unique<X11RawInputObserver>(x11Connection()); });
}
