import QtQuick
import Nolvar.DesignSystem
import Nolvar.DynamicIsland

// The gradient capsule with a microphone that starts a dictation, glowing brighter under the
// pointer; it draws no text of its own.
Item {
    id: chip

    property string hotkeyName
    // A hover handler, not the press area's: the tooltip laid over the chip takes the area's hover.
    readonly property bool hovering: hover.hovered
    // The glow behind the capsule: stronger under the pointer.
    readonly property real glowOpacity: hovering ? 0.55 : 0.45
    readonly property real glowRadius: hovering ? 14 : 12
    signal tapped()

    objectName: "speakChip"
    width: 28
    height: 24
    scale: press.pressed ? 0.94 : 1
    Behavior on scale { NumberAnimation { duration: 80; easing.type: Easing.OutQuad } }

    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Speak")
    Accessible.onPressAction: chip.tapped()

    Item {
        id: capsule
        anchors.fill: parent
        layer.enabled: Nolvar.effects
        layer.effect: Shadow {
            color: Qt.rgba(Theme.purple.r, Theme.purple.g, Theme.purple.b, chip.glowOpacity)
            radius: chip.glowRadius
            Behavior on radius { NumberAnimation { duration: 140; easing.type: Easing.OutQuad } }
        }

        GradientFill {
            anchors.fill: parent
            radius: height / 2
            gradient: IslandAccent.diagonal
        }
        GradientStroke {
            anchors.fill: parent
            radius: height / 2
            lineWidth: 0.5
            gradient: IslandAccent.rim
        }

        // The microphone: a rounded body over a bowl-shaped holder on its stem.
        MicGlyph {
            anchors.centerIn: parent
            width: 10
            height: 10
        }
    }

    HoverHandler {
        id: hover
    }
    MouseArea {
        id: press
        anchors.fill: parent
        onClicked: chip.tapped()
    }

    Tooltip {
        text: qsTr("Speak   %1").arg(chip.hotkeyName)
    }
}
