#include "Platform/Permissions/LinuxDisplayAccess.h"

#include <chrono>
#include <cstdlib>
#include <thread>

// X11 headers last: they define macros (Bool, Status, None) that clash with Qt.
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>

LinuxDisplayAccess::Extensions LinuxDisplayAccess::query()
{
    Extensions found;
    const char *name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0')
        return found;
    // A server busy with many clients at once can turn a connection away; the reads run on a
    // worker thread, so a short retry costs no caller anything.
    Display *display = nullptr;
    for (int attempt = 0; attempt < 3 && display == nullptr; ++attempt) {
        if (attempt > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        display = XOpenDisplay(name);
    }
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
    XCloseDisplay(display);
    return found;
}
