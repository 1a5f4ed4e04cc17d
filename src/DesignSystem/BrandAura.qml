import QtQuick
import Nolvar.DesignSystem

// A coloured glow around its content.
Item {
    id: aura

    property color color: Nolvar.violet
    property real radius: 16
    property real intensity: 0.45
    default property alias content: body.data

    implicitWidth: body.childrenRect.width
    implicitHeight: body.childrenRect.height
    layer.enabled: Nolvar.effects
    layer.effect: Shadow { color: Qt.rgba(aura.color.r, aura.color.g, aura.color.b, aura.intensity); radius: aura.radius }

    Item {
        id: body
        anchors.fill: parent
    }
}
