import QtQuick
import Nolvar.DesignSystem

// The radio dot of the onboarding's choice rows and cards.
Item {
    id: indicator

    property bool isSelected: false
    property color tint: Theme.purple

    implicitWidth: 18
    implicitHeight: 18
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: 1.5
        border.color: indicator.isSelected ? indicator.tint : Theme.rule
    }
    Rectangle {
        anchors.centerIn: parent
        width: 10
        height: 10
        radius: 5
        visible: indicator.isSelected
        color: indicator.tint
        layer.enabled: Nolvar.effects && visible
        layer.effect: Shadow { color: Qt.rgba(indicator.tint.r, indicator.tint.g, indicator.tint.b, 0.8); radius: 6 }
    }
}
