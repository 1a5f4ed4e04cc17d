import QtQuick
import Qt5Compat.GraphicalEffects as Effects

// The blur a SoftBlur draws, loaded by it when it is drawn.
Effects.FastBlur {
    required property SoftBlur blur

    source: blur.source
    radius: blur.radius
}
