import QtQuick
import QtQuick.Window
import Nolvar.DesignSystem
import Nolvar.Companion

Window {
    id: companion
    objectName: "companion"
    title: "Nolvar"
    width: 1340
    height: 780
    visible: false
    color: Theme.bg

    CompanionRootView {
        objectName: "companionRoot"
        anchors.fill: parent
    }
}
