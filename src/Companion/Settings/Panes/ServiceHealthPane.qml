import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion.Settings

// The live health of every background service: the overall card, one card per service with its
// badge, and Restart on a failed one.
SettingsPaneShell {
    id: pane

    readonly property ServiceHealthPaneModel model: ServiceHealthPaneModel {}

    function colour(kind) {
        switch (kind) {
        case "running": return Nolvar.success
        case "degraded": return Nolvar.hex(0xF2C94C)
        case "failed": return Theme.pink
        case "fatal": return Nolvar.danger
        }
        return Theme.fg3
    }

    function tint(colour, alpha) {
        return Qt.rgba(colour.r, colour.g, colour.b, alpha)
    }

    objectName: "serviceHealthPane"
    title: qsTr("Service health")
    subtitle: qsTr("Live status of every critical background service. Tap Restart on any service that’s stuck in an "
                   + "error state.")

    Item {
        width: Math.min(parent.width, 720)
        height: overallRow.height + 32
        NolvarInset { anchors.fill: parent; radius: 14 }
        Row {
            id: overallRow
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 10
            Rectangle {
                objectName: "overallDot"
                anchors.verticalCenter: parent.verticalCenter
                width: 12; height: 12; radius: 6
                color: pane.colour(pane.model.overallKind)
            }
            ReadText {
                text: qsTr("Overall")
                color: Theme.fg
                font: Nolvar.sans(14, Font.DemiBold)
            }
            ReadText {
                objectName: "overallLabel"
                width: parent.width - 12 - 20 - x
                horizontalAlignment: Text.AlignRight
                text: pane.model.overallLabel
                color: Theme.fg2
                font: Nolvar.sans(13, Font.Normal)
                elide: Text.ElideRight
            }
        }
    }

    Repeater {
        model: pane.model.rows
        Item {
            id: card
            required property var modelData
            objectName: "service:" + modelData.id
            width: Math.min(parent.width, 720)
            height: body.height + 32
            NolvarInset { anchors.fill: parent; radius: 14 }
            Column {
                id: body
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 8
                Row {
                    width: parent.width
                    spacing: 10
                    Rectangle {
                        y: 4
                        width: 10; height: 10; radius: 5
                        color: pane.colour(card.modelData.kind)
                    }
                    Column {
                        width: parent.width - 20
                        spacing: 4
                        Item {
                            width: parent.width
                            height: Math.max(name.implicitHeight, badge.height)
                            HeadingText {
                                id: name
                                width: parent.width - badge.width - 12
                                text: card.modelData.name
                                color: Theme.fg
                                font: Nolvar.sans(14, Font.DemiBold)
                                elide: Text.ElideRight
                            }
                            Rectangle {
                                id: badge
                                anchors.right: parent.right
                                width: Math.min(badgeText.implicitWidth + 12, parent.width * 0.6)
                                height: badgeText.implicitHeight + 4
                                radius: 4
                                color: pane.tint(pane.colour(card.modelData.kind), 0.12)
                                ReadText {
                                    id: badgeText
                                    objectName: "badge"
                                    anchors.centerIn: parent
                                    width: parent.width - 12
                                    text: card.modelData.badge
                                    color: pane.colour(card.modelData.kind)
                                    font: Nolvar.mono(10.5, Font.Medium)
                                    elide: Text.ElideRight
                                }
                            }
                        }
                        ReadText {
                            visible: card.modelData.description !== ""
                            width: parent.width
                            text: card.modelData.description
                            color: Theme.fg2
                            font: Nolvar.sans(12.5, Font.Normal)
                            wrapMode: Text.WordWrap
                        }
                        ReadText {
                            objectName: "errorLine"
                            visible: card.modelData.error !== ""
                            width: parent.width
                            text: card.modelData.error
                            color: Theme.fg3
                            font: Nolvar.sans(11.5, Font.Normal)
                            wrapMode: Text.WordWrap
                        }
                    }
                }
                Item {
                    visible: card.modelData.restartable
                    width: parent.width
                    height: restart.height
                    AbstractButton {
                        id: restart
                        objectName: "restart"
                        anchors.right: parent.right
                        enabled: !card.modelData.restarting
                        padding: 6
                        leftPadding: 10
                        rightPadding: 10
                        text: card.modelData.restarting ? qsTr("Restarting…") : qsTr("Restart")
                        // Which service it restarts, as the card's heading says.
                        Accessible.description: card.modelData.name
                        onClicked: pane.model.restart(card.modelData.id)
                        contentItem: Row {
                            spacing: 6
                            BusyIndicator {
                                visible: card.modelData.restarting
                                width: 14; height: 14
                                running: visible
                            }
                            SymbolIcon {
                                visible: !card.modelData.restarting
                                anchors.verticalCenter: parent.verticalCenter
                                width: 12; height: 12
                                symbol: "arrow.clockwise"
                                color: Theme.cyan
                            }
                            Text {
                                text: restart.text
                                color: Theme.cyan
                                font: Nolvar.sans(12.5, Font.Medium)
                            }
                        }
                        background: Rectangle {
                            radius: 6
                            color: pane.tint(Theme.cyan, 0.12)
                            border.width: 0.5
                            border.color: pane.tint(Theme.cyan, 0.5)
                        }
                    }
                }
            }
        }
    }

    Column {
        objectName: "healthEmpty"
        visible: pane.model.rows.length === 0
        width: Math.min(parent.width, 720)
        spacing: 8
        SymbolIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 28; height: 28
            symbol: "waveform.slash"
            color: Theme.fg3
        }
        ReadText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("No services registered yet.")
            color: Theme.fg2
            font: Nolvar.sans(13, Font.Normal)
        }
        ReadText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Services register themselves on startup. If this list stays empty, check that ambient "
                       + "listening is enabled.")
            color: Theme.fg3
            font: Nolvar.sans(12, Font.Normal)
            wrapMode: Text.WordWrap
        }
    }

    ReadText {
        width: Math.min(parent.width, 720)
        text: qsTr("Service health is rebuilt fresh on every app launch. Background recovery (retry, watchdog, "
                   + "auto-restart) runs automatically for most failures — the Restart button is for cases where "
                   + "automatic recovery has exhausted its budget.")
        color: Theme.fg3
        font: Nolvar.sans(11.5, Font.Normal)
        wrapMode: Text.WordWrap
    }
}
