import QtQuick
import Nolvar.DynamicIsland

// The live voice wave at its own rate: still while `paused`, the last frame staying on screen.
BrandVoiceWave {
    id: wave

    property bool paused: false

    bold: true
    // A pill still springing open from its resting size has no room for it yet.
    visible: width >= 1 && height >= 1
    ticking: !wave.paused
}
