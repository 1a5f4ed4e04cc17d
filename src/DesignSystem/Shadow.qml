import QtQuick

// The interface's drop shadow, for `layer.effect` where `Nolvar.effects` allows it: `radius` is
// the blur in logical pixels. The blur is built only once a shadow is drawn: its module brings the
// shader compiler with it, megabytes a process holds for good from the moment any view naming a
// shadow loads, though the software scene graph never draws one.
Item {
    id: shadow

    // Set by the layer: the picture of the item the shadow falls from.
    property var source
    property real radius: 8
    property color color: "black"
    property real horizontalOffset: 0
    property real verticalOffset: 0
    // Keeps the blurred picture until the source changes: for a shadow under a moving content.
    property bool cached: false

    Loader {
        anchors.fill: parent
        Component.onCompleted: setSource(Qt.resolvedUrl("ShadowBlur.qml"), {shadow: shadow})
    }
}
