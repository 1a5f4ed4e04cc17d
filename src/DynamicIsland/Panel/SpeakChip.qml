import QtQuick
import Nolvar.DesignSystem

// The gradient capsule with a microphone that starts a dictation; it draws no text of its own.
Item {
    id: chip

    property string hotkeyName
    signal tapped()

    width: 46
    height: 24
    scale: press.pressed ? 0.94 : 1
    Behavior on scale { NumberAnimation { duration: 80; easing.type: Easing.OutQuad } }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.pink }
            GradientStop { position: 0.5; color: Theme.purple }
            GradientStop { position: 1; color: Theme.cyan }
        }
        border.width: 0.5
        border.color: Qt.rgba(1, 1, 1, 0.35)
    }

    // The microphone: a capsule head over a short stand.
    Item {
        anchors.centerIn: parent
        width: 10
        height: 10
        Rectangle { x: 3; y: 0; width: 4; height: 6.5; radius: 2; color: "white" }
        Rectangle { x: 4.5; y: 7; width: 1; height: 2; color: "white" }
        Rectangle { x: 2.5; y: 9; width: 5; height: 1; radius: 0.5; color: "white" }
    }

    MouseArea {
        id: press
        anchors.fill: parent
        hoverEnabled: true
        onClicked: chip.tapped()
    }

    Tooltip {
        text: qsTr("Speak   ") + chip.hotkeyName
    }
}
