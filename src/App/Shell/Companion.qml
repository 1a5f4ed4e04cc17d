import QtQuick
import QtQuick.Window
import Nolvar.DesignSystem

Window {
    id: companion
    objectName: "companion"
    title: "Nolvar"
    width: 1340
    height: 780
    visible: false
    color: Nolvar.ink

    Column {
        anchors.centerIn: parent
        spacing: 12

        Text {
            objectName: "heading"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Nolvar")
            color: Nolvar.text
            font: Nolvar.sans(32, Font.DemiBold)
        }
        Text {
            objectName: "tagline"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Hold your hotkey and speak: your words land in the field in front.")
            color: Nolvar.textDim
            font: Nolvar.sans(16, Font.Normal)
        }
    }
}
