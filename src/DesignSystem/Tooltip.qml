import QtQuick
import Nolvar.DesignSystem

// A hover tooltip for the item it is placed in: one line in a dark capsule 34 px above the item
// (or below it for Qt.BottomEdge), shown once the pointer has rested 0.45 s and gone as soon as it
// leaves. The bubble takes no pointer events: clicks reach what lies beneath, and moving onto it
// counts as leaving. Its text is also the item's accessibility hint.
Item {
    id: tip

    property string text
    property int edge: Qt.TopEdge
    readonly property bool shown: intent.shown
    readonly property alias bubble: bubble

    anchors.fill: parent
    z: 10000

    Binding {
        target: tip.parent ? tip.parent.Accessible : null
        property: "description"
        value: tip.text
        when: tip.parent !== null
    }

    HoverHandler {
        id: hover
    }
    HoverIntent {
        id: intent
        hovered: hover.hovered
    }
    TooltipBubble {
        id: bubble
        text: tip.text
        anchors.horizontalCenter: parent.horizontalCenter
        y: tip.edge === Qt.BottomEdge ? tip.height + 34 - height : -34
        opacity: intent.shown ? 1 : 0
        scale: intent.shown ? 1 : 0.94
        visible: opacity > 0

        Behavior on opacity { NumberAnimation { duration: 140; easing.type: Easing.OutQuad } }
        Behavior on scale { NumberAnimation { duration: 140; easing.type: Easing.OutQuad } }
    }
}
