import QtQuick
import Nolvar.DesignSystem

// A glass surface behind its content: `fill`, a rim lit along the top quarter and a thin border;
// while hovered it darkens, its border brightens and it drops a shadow.
Item {
    id: card

    property real cornerRadius: 14
    property color fill: Theme.surface
    property bool hovered: false
    property real strokeWidth: 1
    default property alias content: body.data

    implicitWidth: body.childrenRect.width
    implicitHeight: body.childrenRect.height
    layer.enabled: Nolvar.effects && hovered
    layer.effect: Shadow { color: Qt.rgba(0, 0, 0, 0.32); radius: 8; verticalOffset: 4 }

    Rectangle {
        anchors.fill: parent
        radius: card.cornerRadius
        color: card.hovered ? Nolvar.hex(0x000000, 0.3) : card.fill
    }
    Item {
        id: body
        anchors.fill: parent
        clip: true
    }
    RimStroke {
        anchors.fill: parent
        radius: card.cornerRadius
        color: Nolvar.hex(0xFFFFFF, 0.05)
        fadeTo: 0.25
        lineWidth: card.strokeWidth
    }
    Rectangle {
        anchors.fill: parent
        radius: card.cornerRadius
        color: "transparent"
        border.width: card.strokeWidth
        border.color: Nolvar.hex(0xFFFFFF, card.hovered ? 0.14 : 0.08)
    }
}
