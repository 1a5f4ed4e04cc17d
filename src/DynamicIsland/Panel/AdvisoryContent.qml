import QtQuick
import Nolvar.DesignSystem
import Nolvar.DynamicIsland

// A microphone advisory: a warning mark, the headline, an optional action and a close button.
// A tap anywhere else dismisses it for four hours.
Item {
    id: advisory

    required property IslandViewModel model

    MouseArea {
        anchors.fill: parent
        onClicked: advisory.model.dismissAdvisory()
    }

    Row {
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        spacing: 8
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "⚠"
            color: Theme.amber
            font.pointSize: 12 * 0.75
            font.weight: Font.DemiBold
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, parent.width - 60 - (action.visible ? action.width : 0))
            text: advisory.model.text
            elide: Text.ElideRight
            color: Theme.fg
            font: Nolvar.sans(11, Font.Medium)
        }
        Text {
            id: action
            visible: advisory.model.hasActionLabel
            anchors.verticalCenter: parent.verticalCenter
            text: advisory.model.actionLabel
            color: Theme.cyan
            font: Nolvar.sans(11, Font.Medium)
            MouseArea {
                objectName: "advisoryAction"
                anchors.fill: parent
                onClicked: advisory.model.openAdvisorySettings()
                Accessible.role: Accessible.Button
                Accessible.name: action.text
                Accessible.onPressAction: advisory.model.openAdvisorySettings()
            }
        }
    }
    Text {
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 18
        height: 18
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: "✕"
        color: Theme.fg3
        font.pointSize: 9 * 0.75
        MouseArea {
            anchors.fill: parent
            onClicked: advisory.model.dismissAdvisory()
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Dismiss for 4 hours")
            Accessible.onPressAction: advisory.model.dismissAdvisory()
        }
        Tooltip { text: qsTr("Dismiss for 4 hours") }
    }
}
