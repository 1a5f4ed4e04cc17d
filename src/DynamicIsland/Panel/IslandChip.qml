import QtQuick
import Nolvar.DesignSystem

// One small capsule chip of the pill: the brand gradient and white text when selected; otherwise a
// faint fill that brightens under the pointer, dimmed text and a thin outline.
Item {
    id: view

    required property var chip
    property font font
    property real horizontalPadding: 8
    property real verticalPadding: 5
    property color idleTextColor: Qt.rgba(1, 1, 1, 0.62)
    property real idleFill: 0.05
    property real hoverFill: 0.1
    // How much an unselected chip grows under the pointer.
    property real hoverScale: 1
    property bool showsTooltip: true
    signal tapped()

    readonly property bool selected: view.chip.selected
    // A hover handler, not the press area's: the tooltip laid over the chip takes the area's hover.
    readonly property bool hovering: hover.hovered

    objectName: "chip:" + view.chip.action + ":" + view.chip.key
    implicitWidth: label.implicitWidth + 2 * horizontalPadding
    implicitHeight: label.implicitHeight + 2 * verticalPadding
    scale: hovering && !selected ? hoverScale : 1
    Behavior on scale { NumberAnimation { duration: 140; easing.type: Easing.OutQuad } }

    Accessible.role: Accessible.Button
    Accessible.name: view.chip.accessibleName
    Accessible.selectable: true
    Accessible.selected: view.selected
    Accessible.onPressAction: view.tapped()

    GradientFill {
        anchors.fill: parent
        radius: height / 2
        gradient: Theme.gradient
        visible: view.selected
    }
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        visible: !view.selected
        color: Qt.rgba(1, 1, 1, view.hovering ? view.hoverFill : view.idleFill)
        border.width: 0.5
        border.color: Qt.rgba(1, 1, 1, 0.1)
    }
    Text {
        id: label
        anchors.centerIn: parent
        text: view.chip.label
        font: view.font
        color: view.selected ? "white" : view.idleTextColor
    }

    HoverHandler {
        id: hover
    }
    MouseArea {
        anchors.fill: parent
        onClicked: view.tapped()
    }

    Tooltip {
        objectName: "chipTooltip"
        text: view.chip.tooltip
        visible: view.showsTooltip && view.chip.tooltip !== ""
    }
}
