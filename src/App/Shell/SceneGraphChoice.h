// Which scene graph Qt Quick draws this process's windows with, and how soon: the software one where
// the display cannot render on the graphics hardware, unless the user picked a scene graph or
// graphics API.
#pragma once

class QProcessEnvironment;

namespace SceneGraphChoice
{
enum class HardwareRendering { offered, absent, unknown };

// Without direct rendering, OpenGL would be Mesa's CPU rasteriser, which needs a render thread and
// some 60 MiB of shader compiler in memory to draw what the software scene graph draws without
// either. Where it is unknown (Wayland, another platform) Qt's own choice stands.
[[nodiscard]] bool prefersSoftware(HardwareRendering display, const QProcessEnvironment &environment);

// A window that asks for a frame gets it at the event loop's next pass, not after Qt's default five
// milliseconds of waiting for more changes. The island's moving pictures ask on clocks of their own
// that already gather what a frame shows, so the wait only cost a second wakeup per frame. A value
// the user set stands. Call before the QGuiApplication exists.
void drawFramesWithoutWaiting();

// Asks the application's X display and switches to the software scene graph where it should. Call
// once the QGuiApplication exists, before the first Qt Quick window.
void applyForDisplay();
}
