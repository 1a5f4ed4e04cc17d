#include "App/Container/PlatformSlots.h"

#include "Core/AppIdentity.h"
#include "Platform/Workspace/X11Workspace.h"

Workspace &PlatformSlots::workspace()
{
    return m_slots.slot<Workspace>("workspace", [this] {
        return std::make_unique<X11Workspace>(x11Connection(), QString::fromLatin1(AppIdentity::bundleIdentifier));
    });
}
