// Whether an X server lets its clients render directly on the graphics hardware (DRI3 or DRI2):
// without either, OpenGL on that display is Mesa's CPU rasteriser.
#pragma once

struct _XDisplay;

namespace DirectRendering
{
// One round trip per extension; false without a display.
[[nodiscard]] bool offeredBy(_XDisplay *display);
}
