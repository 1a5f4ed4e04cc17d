import QtQuick
import Nolvar.DesignSystem

// One round side button: an app badge, a glyph or a symbol of the icon table in a 34 circle, its
// caption hanging below; clickable when it has an action.
Item {
    id: view

    required property var satellite
    property real arcScale: 1
    property real arcLift: 0
    signal tapped()

    readonly property bool active: view.satellite.active
    // A hover handler, not the press area's: the tooltip laid over the button takes the area's hover.
    readonly property bool hovering: hover.hovered
    readonly property color tint: view.satellite.tint

    objectName: "satellite:" + view.satellite.id
    width: 34
    height: 34
    transform: [
        Scale {
            origin.x: 17
            origin.y: 34
            xScale: view.arcScale * (press.pressed ? 0.92 : view.hovering ? 1.05 : 1)
            yScale: xScale
        },
        Translate { y: view.arcLift }
    ]

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        property real drawnShapeRadius: radius
        color: view.satellite.type !== "app" && view.active ? view.tint : "black"
        border.width: view.active ? 1 : 0.5
        border.color: view.active ? Qt.rgba(view.tint.r, view.tint.g, view.tint.b, 0.85)
                                       : Qt.rgba(1, 1, 1, view.hovering ? 0.3 : 0.12)

        // A symbol is drawn from the icon table; its name is never shown.
        SymbolIcon {
            objectName: "satelliteSymbol"
            anchors.centerIn: parent
            width: 15
            height: 15
            visible: view.satellite.type === "symbol"
            symbol: visible ? view.satellite.text : ""
            color: view.active ? "white" : view.tint
        }
        Text {
            anchors.centerIn: parent
            visible: view.satellite.type !== "symbol"
            text: view.satellite.text
            color: view.satellite.type === "app" ? Qt.rgba(1, 1, 1, 0.92)
                   : view.active ? "white" : view.tint
            font.pointSize: 13 * 0.75
            font.weight: view.satellite.type === "app" ? Font.Bold : Font.Medium
        }
    }

    Text {
        objectName: "satelliteCaption"
        visible: view.satellite.caption !== ""
        property real drawnShapeRadius: 0
        // An application's name may take a little more room than a button's word; a word that
        // still does not fit is set smaller before it is cut.
        width: view.satellite.type === "app" ? Math.min(Math.max(implicitWidth, 38), 60) : 38
        fontSizeMode: Text.HorizontalFit
        minimumPointSize: 5
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.bottom
        anchors.topMargin: 22 - implicitHeight
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: view.satellite.caption.toUpperCase()
        color: Qt.rgba(1, 1, 1, 0.55)
        font.family: Nolvar.mono(8.5, Font.DemiBold).family
        font.pointSize: 8.5 * 0.75
        font.letterSpacing: 0.8
    }

    HoverHandler {
        id: hover
    }
    // A button to screen readers, named by what it says on hover, disabled while it has no action.
    MouseArea {
        id: press
        objectName: "satelliteButton"
        anchors.fill: parent
        enabled: view.satellite.tappable
        onClicked: view.tapped()
        Accessible.role: Accessible.Button
        Accessible.name: view.satellite.tooltip !== "" ? view.satellite.tooltip
                         : view.satellite.caption !== "" ? view.satellite.caption : view.satellite.text
        Accessible.onPressAction: if (enabled) view.tapped()
    }

    Tooltip {
        text: view.satellite.tooltip
        visible: view.satellite.tooltip !== ""
    }
}
