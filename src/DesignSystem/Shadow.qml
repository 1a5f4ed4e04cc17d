import QtQuick
import Qt5Compat.GraphicalEffects as Effects
import Nolvar.DesignSystem

// The interface's drop shadow, for `layer.effect` where `Nolvar.effects` allows it: `radius` is
// the blur in logical pixels.
Effects.DropShadow {
    radius: 8
    samples: Math.min(32, 1 + 2 * Math.ceil(radius))
    horizontalOffset: 0
    verticalOffset: 0
    transparentBorder: true
}
