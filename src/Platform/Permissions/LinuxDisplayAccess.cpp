#include "Platform/Permissions/LinuxDisplayAccess.h"

#include "Platform/X11/X11Connection.h"

// X11 headers last: they define macros (Bool, Status, None) that clash with Qt.
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>

LinuxDisplayAccess::Extensions LinuxDisplayAccess::query(const X11Connection &connection)
{
    Extensions found;
    Display *display = connection.display();
    if (display == nullptr)
        return found;
    found.displayOpened = true;

    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    found.xtest = XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor) != 0;

    int opcode = 0;
    if (XQueryExtension(display, "XInputExtension", &opcode, &eventBase, &errorBase) != 0) {
        // 2.2: older versions lose raw events while another client holds a grab.
        int wantedMajor = 2;
        int wantedMinor = 2;
        found.xinput2 = XIQueryVersion(display, &wantedMajor, &wantedMinor) == Success
            && (wantedMajor > 2 || (wantedMajor == 2 && wantedMinor >= 2));
    }
    return found;
}
