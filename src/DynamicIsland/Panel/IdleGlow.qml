import QtQuick
import Nolvar.DynamicIsland

// A soft warm light drifting along the resting pill; a shorter `period` (warming) drifts faster.
BrandVoiceWave {
    id: glow

    property real period: 5

    bold: false
    speed: Math.max(5 / period, 0.7)

    FrameAnimation {
        running: glow.visible
        onTriggered: glow.time += frameTime
    }
}
