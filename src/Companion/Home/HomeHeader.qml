import QtQuick
import Nolvar.DesignSystem

// The greeting: a caption with a glowing dot, "Hey <name>." in large type and the hotkey to
// dictate with.
Column {
    id: header

    property string name
    property string hotkeyName

    spacing: 18
    bottomPadding: 4

    Row {
        spacing: 9
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 6
            height: 6
            radius: 3
            color: Nolvar.text
            layer.enabled: Nolvar.effects
            layer.effect: Shadow { color: Nolvar.hex(0xFFFFFF, 0.6); radius: 5 }
        }
        Eyebrow { text: qsTr("NOLVAR \u00B7 HOME") }
    }
    HeadingText {
        objectName: "greeting"
        width: header.width
        text: qsTr("Hey %1.").arg(header.name)
        color: Nolvar.text
        font: Nolvar.tracked(Nolvar.sans(54, Font.Normal), -1.8, false)
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
    }
    Row {
        spacing: 11
        ReadText {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Dictate anywhere with")
            color: Nolvar.textDim
            font: Nolvar.sans(16, Font.Normal)
        }
        MonogramPill {
            objectName: "hotkeyPill"
            // Read after the words before it, as it is drawn.
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            anchors.verticalCenter: parent.verticalCenter
            text: header.hotkeyName
            size: "md"
            color: Nolvar.violet
        }
    }
}
