import QtQuick
import QtQuick.Layouts
import Nolvar.DesignSystem
import Nolvar.Dictation.Overlays

// The heads-up display: a dark rounded card outlined in the state's colour, in the compact, user
// or developer layout the settings choose. A press anywhere off a control moves the window.
Item {
    id: root

    required property GeekHUDModel model

    readonly property bool compact: model.layout === "compact"
    readonly property bool developer: model.layout === "developer"
    readonly property int inset: compact ? 8 : 10

    implicitHeight: column.implicitHeight + 2 * inset

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Qt.rgba(0, 0, 0, root.compact ? 0.72 : (root.developer ? 0.78 : 0.65))
        border.width: 1
        border.color: Qt.rgba(root.model.stateColor.r, root.model.stateColor.g, root.model.stateColor.b, 0.4)
    }

    // The window manager moves the window while the button is held.
    MouseArea {
        anchors.fill: parent
        onPressed: root.Window.window.startSystemMove()
    }

    component Badge: Row {
        property string label
        property string value
        property color valueColor: Theme.fg2
        spacing: 3
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: parent.label
            font: Nolvar.tracked(Nolvar.mono(8, Font.DemiBold), 0.8, false)
            color: Theme.fg3
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: parent.value
            font: Nolvar.mono(10, Font.DemiBold)
            color: parent.valueColor
        }
    }

    component IconButton: Text {
        id: button
        property string tip
        signal clicked
        font.pixelSize: 13
        font.bold: true
        color: Theme.fg3
        MouseArea {
            anchors.fill: parent
            anchors.margins: -4
            onClicked: button.clicked()
        }
        Tooltip { text: button.tip }
    }

    ColumnLayout {
        id: column
        x: root.inset
        y: root.inset
        width: root.width - 2 * root.inset
        spacing: root.developer ? 8 : 6

        // Header.
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Text {
                text: "≡"
                font.pixelSize: 10
                color: Theme.fg3
                opacity: handle.containsMouse ? 1 : 0.55
                MouseArea {
                    id: handle
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton
                }
            }
            Rectangle {
                width: root.compact ? 7 : 8
                height: width
                radius: width / 2
                color: root.model.stateColor
            }
            Text {
                objectName: "stateLabel"
                text: root.developer ? qsTr("%1 · DEV").arg(root.model.stateLabel) : root.model.stateLabel
                font: Nolvar.tracked(Nolvar.mono(root.compact ? 9 : 10, Font.DemiBold), root.compact ? 1 : 1.2, false)
                color: root.model.stateColor
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            Rectangle {
                objectName: "reportButton"
                visible: !root.compact
                implicitWidth: reportLabel.implicitWidth + 12
                implicitHeight: 18
                radius: 4
                color: Qt.rgba(Theme.cyan.r, Theme.cyan.g, Theme.cyan.b, root.model.sendingReport ? 0.06 : 0.12)
                border.width: 0.5
                border.color: Qt.rgba(Theme.cyan.r, Theme.cyan.g, Theme.cyan.b, 0.45)
                Text {
                    id: reportLabel
                    anchors.centerIn: parent
                    text: root.model.sendingReport ? qsTr("SENDING") : qsTr("REPORT")
                    font: Nolvar.tracked(Nolvar.mono(8, Font.DemiBold), 0.8, false)
                    color: root.model.sendingReport ? Theme.fg3 : Theme.cyan
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: !root.model.sendingReport
                    onClicked: root.model.sendBugReport()
                }
                Tooltip {
                    text: qsTr("Send a redacted 15-minute report with logs and mic diagnostics; no audio is attached")
                }
            }
            IconButton {
                objectName: "expandButton"
                text: root.model.compact ? "⌄" : "⌃"
                tip: root.model.compact ? qsTr("Expand HUD") : qsTr("Collapse HUD")
                onClicked: root.model.toggleCompact()
            }
            IconButton {
                objectName: "powerButton"
                text: "⏻"
                font.pixelSize: 14
                color: root.model.handsFreeOn ? "#6FCF97" : Theme.fg3
                tip: root.model.handsFreeOn ? qsTr("Pause always-listening") : qsTr("Resume always-listening")
                onClicked: root.model.togglePower()
            }
        }

        // Focus row (user and developer).
        Text {
            visible: !root.compact
            text: root.model.focusLabel
            font: Nolvar.sans(11, Font.Medium)
            color: Theme.fg
            elide: Text.ElideRight
            Layout.fillWidth: true
        }

        // Mode and always-on counters.
        RowLayout {
            spacing: 8
            Layout.fillWidth: true
            Badge {
                label: qsTr("MODE")
                value: root.model.modeText
                valueColor: root.model.modeColor
            }
            Repeater {
                model: root.compact ? [] : root.model.counters
                Badge {
                    required property var modelData
                    label: modelData.label
                    value: modelData.value
                }
            }
            Item { Layout.fillWidth: true }
        }

        // Resources (compact and developer).
        RowLayout {
            visible: !root.model.compact ? root.developer : true
            spacing: 8
            Badge { label: "CPU"; value: root.model.cpuText; valueColor: root.model.cpuColor }
            Badge { label: "MEM"; value: root.model.memText; valueColor: root.model.memColor }
            Badge {
                visible: root.developer
                label: "TASKS"
                value: root.model.tasksText
                valueColor: root.model.tasksColor
            }
            Item { Layout.fillWidth: true }
        }

        Text {
            objectName: "reportStatus"
            visible: root.developer && root.model.reportStatus.length > 0
            text: root.model.reportStatus
            font: Nolvar.mono(8, Font.DemiBold)
            color: Theme.cyan
            elide: Text.ElideMiddle
            Layout.fillWidth: true
        }

        Rectangle {
            visible: root.developer
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.rule
        }
        Text {
            visible: root.developer
            text: qsTr("RECENT EVENTS")
            font: Nolvar.tracked(Nolvar.mono(8, Font.DemiBold), 1.2, false)
            color: Theme.fg3
        }
        Flickable {
            visible: root.developer
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: root.developer ? 360 : 0
            contentHeight: feed.implicitHeight
            clip: true
            Column {
                id: feed
                width: parent.width
                spacing: 4
                Repeater {
                    model: root.model.events
                    Rectangle {
                        id: row
                        required property var modelData
                        objectName: "event:" + modelData.id
                        width: feed.width
                        implicitHeight: rowContent.implicitHeight + 8
                        radius: 4
                        color: modelData.wake ? Qt.rgba(0.153, 0.682, 0.376, 0.2)
                                              : Qt.rgba(Theme.bg.r, Theme.bg.g, Theme.bg.b, 0.6)
                        border.width: modelData.wake ? 1 : 0
                        border.color: "#27AE60"
                        RowLayout {
                            id: rowContent
                            x: 4
                            y: 4
                            width: parent.width - 8
                            spacing: 6
                            Text {
                                Layout.preferredWidth: 14
                                Layout.alignment: Qt.AlignTop
                                text: row.modelData.glyph
                                font.pixelSize: 10
                                color: row.modelData.color
                            }
                            ColumnLayout {
                                spacing: 1
                                Layout.fillWidth: true
                                Row {
                                    spacing: 4
                                    Text {
                                        text: row.modelData.kind
                                        font: Nolvar.tracked(Nolvar.mono(8, Font.DemiBold), 1, false)
                                        color: row.modelData.color
                                    }
                                    Text {
                                        text: row.modelData.time
                                        font: Nolvar.mono(8, Font.Normal)
                                        color: Theme.fg3
                                    }
                                }
                                Text {
                                    text: row.modelData.message
                                    font: Nolvar.sans(10, row.modelData.wake ? Font.Bold : Font.Normal)
                                    color: row.modelData.wake ? "#27AE60" : Theme.fg2
                                    maximumLineCount: 2
                                    wrapMode: Text.Wrap
                                    elide: Text.ElideRight
                                    Layout.fillWidth: true
                                }
                            }
                            Rectangle {
                                objectName: "retryButton"
                                visible: row.modelData.canRetry
                                Layout.preferredWidth: 18
                                Layout.preferredHeight: 18
                                radius: 4
                                opacity: row.modelData.retrying ? 0.4 : 1
                                color: Qt.rgba(Theme.cyan.r, Theme.cyan.g, Theme.cyan.b, 0.12)
                                border.width: 0.5
                                border.color: Qt.rgba(Theme.cyan.r, Theme.cyan.g, Theme.cyan.b, 0.5)
                                Text {
                                    anchors.centerIn: parent
                                    text: "↻"
                                    font.pixelSize: 12
                                    font.bold: true
                                    color: Theme.cyan
                                }
                                MouseArea {
                                    anchors.fill: parent
                                    enabled: !row.modelData.retrying
                                    onClicked: root.model.retry(row.modelData.id)
                                }
                                Tooltip { text: qsTr("Retry this operation") }
                            }
                        }
                    }
                }
            }
        }
    }
}
