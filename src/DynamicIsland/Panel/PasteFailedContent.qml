import QtQuick
import Nolvar.DesignSystem
import Nolvar.DynamicIsland

// The text that could not be pasted, scrolling when long, and the key caps of the shortcut that
// pastes it later; tapping anywhere copies it.
Item {
    id: failed

    required property IslandViewModel model

    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Paste failed. Polished message: %1. Press Ctrl+Alt+V to insert.").arg(failed.model.text)
    Accessible.onPressAction: failed.model.tapPasteFailed()

    Marquee {
        objectName: "pasteFailedText"
        anchors.left: parent.left
        anchors.leftMargin: 14
        anchors.right: keys.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: failed.model.text
        scrolling: failed.model.textScrolls
        color: Qt.rgba(1, 1, 1, 0.95)
        font.pointSize: 11.5 * 0.75
        font.weight: Font.Medium
    }
    // The keys as the keyboard shows them.
    Row {
        id: keys
        objectName: "pasteShortcut"
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Accessible.ignored: true
        Repeater {
            model: [qsTr("Ctrl"), qsTr("Alt"), "V"]
            KeyCap {
                required property string modelData
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                text: modelData
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: failed.model.tapPasteFailed()
    }
}
