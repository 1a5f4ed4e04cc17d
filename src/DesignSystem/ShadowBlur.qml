import QtQuick
import Qt5Compat.GraphicalEffects as Effects

// The blur a Shadow draws, loaded by it when it is drawn.
Effects.DropShadow {
    required property Shadow shadow

    source: shadow.source
    radius: shadow.radius
    samples: Math.min(32, 1 + 2 * Math.ceil(radius))
    color: shadow.color
    horizontalOffset: shadow.horizontalOffset
    verticalOffset: shadow.verticalOffset
    transparentBorder: true
    cached: shadow.cached
}
