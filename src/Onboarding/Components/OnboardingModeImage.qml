import QtQuick

// The still illustration of a listening mode, darkened towards its foot.
Item {
    property string resource

    implicitHeight: 160
    clip: true
    Accessible.ignored: true

    Image {
        cache: false
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        source: "qrc:/Nolvar/Onboarding/assets/" + parent.resource + ".png"
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 60
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.32) }
        }
    }
}
