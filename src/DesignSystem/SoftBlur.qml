import QtQuick

// A light blur, for `layer.effect` where `Nolvar.effects` allows it: `radius` in logical pixels.
// Like a shadow, the blur is built only once it is drawn: a view that merely names its module
// brings the shader compiler with it, megabytes a process then holds for good.
Item {
    id: blur

    // Set by the layer: the picture of the item to blur.
    property var source
    property real radius: 0

    Loader {
        anchors.fill: parent
        Component.onCompleted: setSource(Qt.resolvedUrl("SoftBlurEffect.qml"), {blur: blur})
    }
}
