#include "Platform/Session/X11DisplayPower.h"

#include "Platform/X11/X11Connection.h"

// X11 headers last: they define macros (Bool, Status, None) that clash with Qt.
#include <X11/Xlib.h>
#include <X11/extensions/dpms.h>

namespace
{
struct PowerInfo {
    CARD16 level = DPMSModeOn;
    BOOL enabled = False;
};

PowerInfo info(Display *display)
{
    PowerInfo result;
    DPMSInfo(display, &result.level, &result.enabled);
    return result;
}
}

X11DisplayPower::X11DisplayPower(X11Connection &x11)
    : m_x11(x11)
{
}

bool X11DisplayPower::isCapable() const
{
    Display *display = m_x11.display();
    int eventBase = 0;
    int errorBase = 0;
    return display != nullptr && DPMSQueryExtension(display, &eventBase, &errorBase) != 0 && DPMSCapable(display) != 0;
}

bool X11DisplayPower::isEnabled() const
{
    return isCapable() && info(m_x11.display()).enabled != False;
}

void X11DisplayPower::setEnabled(bool enabled)
{
    if (!isCapable())
        return;
    Display *display = m_x11.display();
    if (enabled)
        DPMSEnable(display);
    else
        DPMSDisable(display);
    XFlush(display);
}

bool X11DisplayPower::forceOff()
{
    if (!isCapable())
        return false;
    Display *display = m_x11.display();
    const bool forced = DPMSForceLevel(display, DPMSModeOff) != 0;
    XFlush(display);
    return forced;
}

bool X11DisplayPower::isOff() const
{
    return isCapable() && info(m_x11.display()).level != DPMSModeOn;
}
