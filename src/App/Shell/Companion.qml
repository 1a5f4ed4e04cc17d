import QtQuick
import QtQuick.Window

Window {
    id: companion
    objectName: "companion"
    title: "Nolvar"
    width: 1340
    height: 780
    visible: false
    color: "#101014"

    Column {
        anchors.centerIn: parent
        spacing: 12

        Text {
            objectName: "heading"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Nolvar")
            color: "#f2f2f7"
            font.pixelSize: 32
        }
        Text {
            objectName: "tagline"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Hold your hotkey and speak: your words land in the field in front.")
            color: "#a0a0b0"
            font.pixelSize: 16
        }
    }
}
