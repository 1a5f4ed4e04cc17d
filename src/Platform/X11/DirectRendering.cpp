#include "Platform/X11/DirectRendering.h"

// X11 headers last: they define macros (Bool, Status, None) that clash with Qt.
#include <X11/Xlib.h>

namespace
{
bool hasExtension(Display *display, const char *name)
{
    int opcode = 0;
    int firstEvent = 0;
    int firstError = 0;
    return XQueryExtension(display, name, &opcode, &firstEvent, &firstError) != 0;
}
}

bool DirectRendering::offeredBy(Display *display)
{
    // A driver that offers only the older DRI2 (NVIDIA's, for one) still renders on the GPU.
    return display != nullptr && (hasExtension(display, "DRI3") || hasExtension(display, "DRI2"));
}
