#include "App/Container/PlatformSlots.h"

#include "Platform/X11/X11Connection.h"

X11Connection &PlatformSlots::x11Connection()
{
    return m_slots.slot<X11Connection>("x11Connection", [] { return std::make_unique<X11Connection>(); });
}
