import QtQuick
import Nolvar.DynamicIsland

// A soft warm light on the resting pill, drawn once where it rests: an island that sits there all
// day must let the render loop sleep. While `drifting` (warming) it moves to and fro, faster for a
// shorter `period`, to say that the assistant is getting ready.
BrandVoiceWave {
    id: glow
    objectName: "idleGlow"

    property real period: 5
    property bool drifting: false

    bold: false
    speed: Math.max(5 / period, 0.7)
    ticking: glow.drifting
}
