import QtQuick
import QtQuick.Layouts
import Nolvar.DesignSystem
import Nolvar.Companion.Shared
import Nolvar.Dictation.Overlays

// The heads-up display: a dark rounded card outlined in the state's colour, in the compact, user
// or developer layout the settings choose. A press anywhere off a control moves the window.
Item {
    id: root

    required property GeekHUDModel model
    readonly property GeekHUDVoiceBadges voice: model.voice

    readonly property bool compact: model.layout === "compact"
    readonly property bool developer: model.layout === "developer"
    readonly property int inset: compact ? 8 : 10
    readonly property color green: "#6FCF97"

    implicitHeight: column.implicitHeight + 2 * inset

    function fade(c, alpha) { return Qt.rgba(c.r, c.g, c.b, alpha) }
    function weight(w) { return w === 2 ? Font.Bold : (w === 1 ? Font.Medium : Font.Normal) }

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Qt.rgba(0, 0, 0, root.compact ? 0.72 : (root.developer ? 0.78 : 0.65))
        border.width: 1
        border.color: root.fade(root.model.stateColor, 0.4)
    }

    // The window manager moves the window while the button is held.
    MouseArea {
        anchors.fill: parent
        onPressed: root.Window.window.startSystemMove()
    }

    component Caption: Text {
        font: Nolvar.tracked(Nolvar.mono(8, Font.DemiBold), 0.8, false)
        color: Theme.fg3
    }

    component Badge: Row {
        property string label
        property string value
        property color valueColor: Theme.fg2
        spacing: 3
        Caption {
            anchors.verticalCenter: parent.verticalCenter
            text: parent.label
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: parent.value
            font: Nolvar.mono(10, Font.DemiBold)
            color: parent.valueColor
        }
    }

    // A badge whose value and colour come as one look (text, color).
    component LookBadge: Badge {
        property var look
        value: look ? look.text : ""
        valueColor: look ? look.color : Theme.fg3
    }

    component SymbolButton: Item {
        id: symbolButton
        property alias symbol: icon.symbol
        property alias color: icon.color
        property string tip
        signal clicked
        property int size: 13
        implicitWidth: size
        implicitHeight: size
        SymbolIcon {
            id: icon
            anchors.fill: parent
            color: Theme.fg3
        }
        MouseArea {
            anchors.fill: parent
            anchors.margins: -4
            onClicked: symbolButton.clicked()
        }
        Tooltip { text: symbolButton.tip }
    }

    // The report and update buttons: a symbol and a word on a faint pill of their colour.
    component PillButton: Rectangle {
        id: pill
        property string symbol
        property string label
        property color tint: Theme.cyan
        property color textColor: tint
        property real fill: 0.12
        property string tip
        property bool active: true
        signal clicked
        readonly property int padding: 6
        implicitWidth: 2 * padding + pillIcon.width + pillContent.spacing + pillLabel.implicitWidth
        implicitHeight: 18
        radius: 4
        color: root.fade(tint, fill)
        border.width: 0.5
        border.color: root.fade(tint, 0.45)
        Row {
            id: pillContent
            anchors.centerIn: parent
            spacing: 4
            SymbolIcon {
                id: pillIcon
                anchors.verticalCenter: parent.verticalCenter
                width: 9
                height: 9
                symbol: pill.symbol
                color: pill.textColor
            }
            Text {
                id: pillLabel
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, Math.min(implicitWidth, pill.width - pill.implicitWidth + implicitWidth))
                visible: width > 0
                text: pill.label
                font: Nolvar.tracked(Nolvar.mono(8, Font.DemiBold), 0.8, false)
                color: pill.textColor
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        MouseArea {
            anchors.fill: parent
            enabled: pill.active
            onClicked: pill.clicked()
        }
        Tooltip { text: pill.tip }
    }

    // The updater's word may be long ("From your package manager"): in a row short of room the
    // badge gives way down to its symbol and cuts the word, rather than pushing the card, and the
    // recent events with their retry buttons, past the window's edge.
    component UpdateButton: PillButton {
        objectName: "updateBadge"
        Layout.fillWidth: true
        Layout.minimumWidth: 2 * padding + 9
        Layout.maximumWidth: implicitWidth
        visible: root.model.updates !== null
        symbol: root.model.updates ? root.model.updates.symbol : ""
        label: root.model.updates ? root.model.updates.label : ""
        tint: root.model.updates ? root.model.updates.color : Theme.fg3
        tip: root.model.updates ? root.model.updates.tooltip : ""
        onClicked: root.model.updates.check()
    }

    // The latest owner check: its verdict, its score with the mode it ran in, and what comes next.
    component VerifyBadge: Column {
        id: verifyBadge
        readonly property var look: root.voice.verify
        spacing: 1
        Badge {
            anchors.right: parent.right
            label: qsTr("VERIFY")
            value: verifyBadge.look.word
            valueColor: verifyBadge.look.wordColor
        }
        Row {
            anchors.right: parent.right
            spacing: 6
            Caption { anchors.verticalCenter: parent.verticalCenter; text: qsTr("CAL") }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: verifyBadge.look.score
                font: Nolvar.mono(10, Font.DemiBold)
                color: verifyBadge.look.wordColor
            }
            Caption {
                anchors.verticalCenter: parent.verticalCenter
                visible: text.length > 0
                text: verifyBadge.look.modeTag
            }
        }
        Text {
            objectName: "verifyNext"
            anchors.right: parent.right
            visible: text.length > 0
            text: verifyBadge.look.next
            font: Nolvar.tracked(Nolvar.mono(8, Font.DemiBold), 0.8, false)
            color: verifyBadge.look.nextColor
        }
    }

    // The last always-on utterance's trust, with the speech gate and voice-activity beside it.
    component TrustBadge: Row {
        spacing: 6
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            LookBadge { anchors.right: parent.right; label: qsTr("SPEECH"); look: root.voice.classifier }
            LookBadge { anchors.right: parent.right; label: qsTr("SILERO"); look: root.voice.silero }
        }
        LookBadge {
            anchors.verticalCenter: parent.verticalCenter
            label: qsTr("TRUST")
            look: root.voice.trust
        }
    }

    component LevelBar: Item {
        property int frame
        Layout.fillWidth: true
        implicitHeight: frame
        MicLevelBar {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            level: root.voice.level
        }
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
            SymbolIcon {
                implicitWidth: 10
                implicitHeight: 10
                symbol: "line.3.horizontal"
                color: Theme.fg3
                opacity: handle.containsMouse ? 1 : 0.55
                MouseArea {
                    id: handle
                    anchors.fill: parent
                    anchors.margins: -3
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton
                }
                Tooltip { text: qsTr("Drag the panel to move it") }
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
                Layout.minimumWidth: implicitWidth
            }
            Text {
                objectName: "costReadout"
                visible: root.developer
                text: root.model.costText
                font: Nolvar.mono(10, Font.DemiBold)
                color: Theme.fg2
            }
            PillButton {
                objectName: "reportButton"
                visible: !root.compact
                symbol: root.model.sendingReport ? "hourglass" : "paperplane.fill"
                label: root.model.sendingReport ? qsTr("SENDING") : qsTr("REPORT")
                textColor: root.model.sendingReport ? Theme.fg3 : Theme.cyan
                fill: root.model.sendingReport ? 0.06 : 0.12
                active: !root.model.sendingReport
                tip: qsTr("Send a redacted 15-minute report with logs and mic diagnostics; no audio is attached")
                onClicked: root.model.sendBugReport()
            }
            UpdateButton {
                visible: !root.compact && !root.developer && root.model.updates !== null
            }
            SymbolButton {
                objectName: "expandButton"
                symbol: root.model.compact ? "chevron.down.circle" : "chevron.up.circle"
                tip: root.model.compact ? qsTr("Expand HUD") : qsTr("Collapse HUD")
                onClicked: root.model.toggleCompact()
            }
            SymbolButton {
                objectName: "resetButton"
                visible: root.model.engaged
                symbol: "arrow.clockwise"
                tip: qsTr("Reset audio engine")
                onClicked: root.model.resetEngine()
            }
            SymbolButton {
                objectName: "powerButton"
                size: 14
                symbol: "power.circle"
                color: root.model.handsFreeOn ? root.green : Theme.fg3
                tip: root.model.handsFreeOn ? qsTr("Pause always-listening") : qsTr("Resume always-listening")
                onClicked: root.model.togglePower()
            }
        }

        // The warning banner (user and developer): a click dismisses it.
        Rectangle {
            objectName: "hudBanner"
            visible: !root.compact && root.model.banner.visible
            Layout.fillWidth: true
            implicitHeight: bannerContent.implicitHeight + 10
            radius: 6
            color: root.fade(Theme.pink, 0.15)
            border.width: 1
            border.color: root.fade(Theme.pink, 0.5)
            RowLayout {
                id: bannerContent
                x: 8
                y: 5
                width: parent.width - 16
                spacing: 6
                SymbolIcon {
                    implicitWidth: 10
                    implicitHeight: 10
                    symbol: "exclamationmark.triangle.fill"
                    color: Theme.pink
                }
                ColumnLayout {
                    spacing: 1
                    Layout.fillWidth: true
                    Text {
                        text: root.model.banner.title
                        font: Nolvar.tracked(Nolvar.mono(9, Font.DemiBold), 0.4, false)
                        color: Theme.pink
                        Layout.fillWidth: true
                        elide: Text.ElideRight
                    }
                    Text {
                        text: root.model.banner.detail
                        font: Nolvar.sans(10, Font.Normal)
                        color: Theme.fg2
                        maximumLineCount: 2
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                }
                SymbolIcon {
                    implicitWidth: 9
                    implicitHeight: 9
                    symbol: "xmark"
                    color: Theme.fg3
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.model.dismissBanner()
            }
            Tooltip { text: qsTr("Click to dismiss") }
        }

        LevelBar {
            objectName: "levelBar"
            frame: root.compact ? 12 : (root.developer ? 18 : 14)
        }

        // Compact: resources and voice activity, wrapping rather than running off the card.
        Flow {
            visible: root.compact
            spacing: 8
            Layout.fillWidth: true
            Badge { label: "CPU"; value: root.model.cpuText; valueColor: root.model.cpuColor }
            Badge { label: "MEM"; value: root.model.memText; valueColor: root.model.memColor }
            LookBadge { label: qsTr("SPEECH"); look: root.voice.speech }
            LookBadge { label: qsTr("SILERO"); look: root.voice.silero }
            Text {
                objectName: "micStuck"
                visible: root.voice.microphoneStuck
                text: qsTr("MIC STUCK")
                font: Nolvar.sans(10, Font.Bold)
                color: "#FF3B30"
            }
        }

        // Compact: listening mode, microphone and the owner check.
        RowLayout {
            visible: root.compact
            spacing: 8
            Layout.fillWidth: true
            Badge {
                label: qsTr("MODE")
                value: root.model.modeText
                valueColor: root.model.modeColor
            }
            // The microphone's name takes what room is left and is cut at its end.
            RowLayout {
                objectName: "micBadge"
                spacing: 3
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                Caption { text: qsTr("MIC") }
                Text {
                    text: root.voice.microphone.text
                    font: Nolvar.mono(10, Font.DemiBold)
                    color: root.voice.microphone.color
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                }
            }
            VerifyBadge { objectName: "compactVerifyBadge" }
        }

        // Compact: the wake-word lanes, tinted by the lane that fired last.
        Rectangle {
            objectName: "wakeStrip"
            visible: root.compact
            Layout.fillWidth: true
            implicitHeight: wakeRows.implicitHeight + 6
            radius: 4
            color: root.fade(root.voice.wakeStrip.tint, 0.12)
            ColumnLayout {
                id: wakeRows
                x: 4
                y: 3
                width: parent.width - 8
                spacing: 2
                Flow {
                    spacing: 6
                    Layout.fillWidth: true
                    Repeater {
                        model: root.voice.wakeStrip.lanes
                        Text {
                            required property var modelData
                            text: modelData.text
                            font: Nolvar.mono(9, root.weight(modelData.weight))
                            color: modelData.color
                        }
                    }
                }
                RowLayout {
                    spacing: 6
                    Layout.fillWidth: true
                    Repeater {
                        model: root.voice.wakeStrip.phrase
                        Text {
                            required property var modelData
                            required property int index
                            text: modelData.text
                            font: Nolvar.mono(9, root.weight(modelData.weight))
                            color: modelData.color
                            // What was heard takes the rest of the row, cut at its end.
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            Layout.fillWidth: index === 2
                        }
                    }
                }
            }
        }

        // Focus row (user and developer).
        RowLayout {
            visible: !root.compact
            spacing: 6
            Layout.fillWidth: true
            SymbolIcon {
                implicitWidth: 10
                implicitHeight: 10
                symbol: "rectangle.stack"
                color: Theme.fg3
            }
            Text {
                text: root.model.focusLabel
                font: Nolvar.sans(11, Font.Medium)
                color: Theme.fg
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            Text {
                objectName: "topNonSpeech"
                visible: root.voice.topNonSpeech.visible
                text: root.voice.topNonSpeech.text
                font: Nolvar.tracked(Nolvar.mono(9, Font.DemiBold), 0.3, false)
                color: root.voice.topNonSpeech.color
            }
        }

        // Always-on counters (user and developer).
        RowLayout {
            visible: !root.compact
            spacing: 8
            Layout.fillWidth: true
            Repeater {
                model: root.compact ? [] : root.model.counters
                Badge {
                    required property var modelData
                    label: modelData.label
                    value: modelData.value
                }
            }
            Item { Layout.fillWidth: true }
            UpdateButton {
                visible: root.developer && root.model.updates !== null
            }
            TrustBadge {}
        }

        // The owner check, on the trailing edge (user and developer).
        RowLayout {
            visible: !root.compact
            Layout.fillWidth: true
            Item { Layout.fillWidth: true }
            VerifyBadge { objectName: "verifyBadge" }
        }

        // Resources (developer).
        RowLayout {
            visible: root.developer
            spacing: 8
            Badge { label: "CPU"; value: root.model.cpuText; valueColor: root.model.cpuColor }
            Badge { label: "MEM"; value: root.model.memText; valueColor: root.model.memColor }
            Badge { label: qsTr("TASKS"); value: root.model.tasksText; valueColor: root.model.tasksColor }
            Item { Layout.fillWidth: true }
        }

        // Debug audio (developer): keep raw recordings for two hours, and what they take.
        RowLayout {
            visible: root.developer
            spacing: 6
            Layout.fillWidth: true
            Rectangle {
                objectName: "keepDebugAudio"
                implicitWidth: 22
                implicitHeight: 12
                radius: 6
                color: root.model.keepDebugAudio ? root.fade(Theme.cyan, 0.6) : Qt.rgba(1, 1, 1, 0.12)
                Rectangle {
                    width: 10
                    height: 10
                    radius: 5
                    y: 1
                    x: root.model.keepDebugAudio ? parent.width - width - 1 : 1
                    color: "white"
                }
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -3
                    onClicked: root.model.keepDebugAudio = !root.model.keepDebugAudio
                }
            }
            Text {
                text: qsTr("Keep raw audio (2 h)")
                font: Nolvar.tracked(Nolvar.mono(9, Font.DemiBold), 0.8, false)
                color: Theme.fg2
            }
            Item { Layout.fillWidth: true }
            Text {
                objectName: "archiveSize"
                text: root.model.archiveText
                font: Nolvar.mono(9, Font.Normal)
                color: Theme.fg3
            }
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
            // Whatever a row above asks for, the feed and its retry buttons stay on the card.
            Layout.maximumWidth: column.width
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
                                              : root.fade(Theme.bg, 0.6)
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
                                color: root.fade(Theme.cyan, 0.12)
                                border.width: 0.5
                                border.color: root.fade(Theme.cyan, 0.5)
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
