import QtQuick

// A microphone level: a faint track across the whole width with a brighter fill from the leading
// edge, 3 px high wherever it is placed. The fill never goes below 2 px, so a silent but open
// microphone still shows a live bar, and never past the track.
Item {
    id: bar

    property real level: 0

    implicitHeight: 3

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: 3
        radius: 2
        color: Qt.rgba(1, 1, 1, 0.1)
    }
    Rectangle {
        objectName: "micLevelFill"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        height: 3
        radius: 2
        color: Qt.rgba(1, 1, 1, 0.55)
        width: Math.min(bar.width, Math.max(2, bar.width * bar.level))
        Behavior on width {
            NumberAnimation { duration: 50; easing.type: Easing.Linear }
        }
    }
}
