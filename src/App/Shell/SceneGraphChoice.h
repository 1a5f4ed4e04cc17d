// Which scene graph Qt Quick draws this process's windows with: the software one where the display
// cannot render on the graphics hardware, unless the user picked a scene graph or graphics API.
#pragma once

class QProcessEnvironment;

namespace SceneGraphChoice
{
enum class HardwareRendering { offered, absent, unknown };

// Without direct rendering, OpenGL would be Mesa's CPU rasteriser, which needs a render thread and
// some 60 MiB of shader compiler in memory to draw what the software scene graph draws without
// either. Where it is unknown (Wayland, another platform) Qt's own choice stands.
[[nodiscard]] bool prefersSoftware(HardwareRendering display, const QProcessEnvironment &environment);

// Asks the application's X display and switches to the software scene graph where it should. Call
// once the QGuiApplication exists, before the first Qt Quick window.
void applyForDisplay();
}
