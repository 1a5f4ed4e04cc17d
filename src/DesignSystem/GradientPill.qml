import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem

// The primary action of a card or page: white text on the brand gradient, lit along its upper rim,
// with a drop shadow inside a warm halo.
AbstractButton {
    id: pill

    property bool compact: false
    // A primary action that cannot run yet reads as such.
    opacity: enabled ? 1 : 0.45
    // 999 rounds the ends fully at any height.
    readonly property real cornerRadius: compact ? 8 : 999
    Accessible.name: text

    font: Nolvar.sans(compact ? 13 : 13.5, Font.DemiBold)
    topPadding: compact ? 9 : 11
    bottomPadding: topPadding
    leftPadding: compact ? 13 : 22
    rightPadding: compact ? 18 : 22

    contentItem: Text {
        text: pill.text
        font: pill.font
        color: "white"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        layer.enabled: Nolvar.effects
        layer.effect: Shadow { color: Qt.rgba(0, 0, 0, 0.25); radius: 6; verticalOffset: 1 }
    }
    background: Item {
        layer.enabled: Nolvar.effects
        layer.effect: Shadow { color: Nolvar.hex(0xD89A3E, 0.28); radius: 11 }

        Item {
            anchors.fill: parent
            layer.enabled: Nolvar.effects
            layer.effect: Shadow { color: Qt.rgba(0, 0, 0, 0.32); radius: 7; verticalOffset: 4 }

            AnimatedGradient {
                objectName: "fill"
                anchors.fill: parent
                radius: pill.cornerRadius
            }
            RimStroke {
                anchors.fill: parent
                radius: pill.cornerRadius
                color: Qt.rgba(1, 1, 1, 0.34)
                fadeTo: 0.4
            }
        }
        FocusRing { control: pill; shapeRadius: Math.min(pill.cornerRadius, height / 2) }
    }
}
