import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion.Shared
import Nolvar.Companion.Settings

// The Voice Lab's live dashboard: on the left what every mode shares (microphone level and
// device, speech confidence, voice profile, dictation phase), on the right the panel of the mode
// shown, and under both the ribbon of recent events. It redraws as the services publish.
Item {
    id: dashboard

    property string mode: "keyboard"
    property VoiceLabDashboardModel model

    implicitHeight: body.implicitHeight + 32

    function fade(c, alpha) { return Qt.rgba(c.r, c.g, c.b, alpha) }
    function tone(key) {
        switch (key) {
        case "success": return Nolvar.success
        case "pink": return Theme.pink
        case "amber": return Theme.amber
        case "cyan": return Theme.cyan
        case "purple": return Theme.purple
        case "fg2": return Theme.fg2
        case "hearing": return Nolvar.success
        case "maybe": return Qt.rgba(0.95, 0.75, 0.30, 1)
        case "quiet": return Qt.rgba(0.85, 0.40, 0.40, 1)
        default: return Theme.fg3
        }
    }

    Column {
        id: body
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 14

        Row {
            width: parent.width
            spacing: 14

            Column {
                id: left
                objectName: "dashboardLeft"
                width: (parent.width - parent.spacing) / 2
                spacing: 8

                Column {
                    width: parent.width
                    spacing: 4
                    Item {
                        width: parent.width
                        height: micLabel.implicitHeight
                        HeadingText {
                            id: micLabel
                            text: qsTr("Mic")
                            color: Theme.cyan
                            font: Nolvar.tracked(Nolvar.sans(11, Font.DemiBold), 1.2)
                        }
                        ReadText {
                            objectName: "levelPercent"
                            anchors.right: parent.right
                            text: dashboard.model.levelPercent + "%"
                            color: Theme.fg2
                            font: Nolvar.tracked(Nolvar.mono(11, Font.DemiBold), 1)
                        }
                    }
                    MicLevelBar {
                        width: parent.width
                        height: 8
                        level: dashboard.model.level
                    }
                    Row {
                        spacing: 6
                        SymbolIcon {
                            width: 10
                            height: 10
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: dashboard.model.bluetoothRoute ? "headphones" : "mic.fill"
                            color: Theme.fg3
                        }
                        ReadText {
                            objectName: "deviceName"
                            width: left.width - 16
                            text: dashboard.model.deviceName
                            color: Theme.fg3
                            font: Nolvar.sans(11, Font.Normal)
                            elide: Text.ElideMiddle
                        }
                    }
                }

                Item {
                    width: parent.width
                    height: 18
                    Rectangle {
                        id: bandDot
                        width: 10
                        height: 10
                        radius: 5
                        anchors.verticalCenter: parent.verticalCenter
                        color: dashboard.tone(dashboard.model.band)
                    }
                    ReadText {
                        objectName: "speechBand"
                        anchors.left: bandDot.right
                        anchors.leftMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        text: dashboard.model.bandLabel
                        color: Theme.fg2
                        font: Nolvar.sans(12, Font.Medium)
                    }
                    ReadText {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: dashboard.model.confidenceText
                        color: Theme.fg3
                        font: Nolvar.tracked(Nolvar.mono(10, Font.DemiBold), 0.8)
                    }
                }

                Item {
                    width: parent.width
                    height: Math.max(profileButton.implicitHeight, profileText.implicitHeight)
                    SymbolIcon {
                        id: profileIcon
                        width: 12
                        height: 12
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: dashboard.model.enrolled ? "person.crop.circle.badge.checkmark"
                                                         : "person.crop.circle.badge.exclamationmark"
                        color: dashboard.model.enrolled ? Theme.cyan : Theme.amber
                    }
                    ReadText {
                        id: profileText
                        objectName: "profileStatus"
                        anchors.left: profileIcon.right
                        anchors.leftMargin: 8
                        anchors.right: profileButton.left
                        anchors.rightMargin: 4
                        anchors.verticalCenter: parent.verticalCenter
                        text: dashboard.model.profileStatus
                        color: Theme.fg2
                        font: Nolvar.sans(12, Font.Medium)
                        wrapMode: Text.WordWrap
                    }
                    AbstractButton {
                        id: profileButton
                        objectName: "profileButton"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: dashboard.model.enrolled ? qsTr("Re-enroll") : qsTr("Set up")
                        Accessible.name: text
                        leftPadding: 12
                        rightPadding: 12
                        topPadding: 6
                        bottomPadding: 6
                        onClicked: enrollmentSheet.open()
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                        contentItem: Text {
                            text: profileButton.text
                            color: dashboard.model.enrolled ? Theme.cyan : "white"
                            font: Nolvar.sans(12, Font.DemiBold)
                        }
                        background: Rectangle {
                            radius: 6
                            color: dashboard.model.enrolled ? "transparent" : Qt.rgba(Theme.purple.r, Theme.purple.g, Theme.purple.b, 0.85)
                            border.width: dashboard.model.enrolled ? 1 : 0
                            border.color: Qt.rgba(Theme.cyan.r, Theme.cyan.g, Theme.cyan.b, 0.35)
                            FocusRing { control: profileButton; shapeRadius: 6 }
                        }
                    }
                }

                Rectangle {
                    objectName: "phaseChip"
                    width: phaseRow.implicitWidth + 16
                    height: phaseRow.implicitHeight + 8
                    radius: 5
                    color: dashboard.fade(dashboard.tone(dashboard.model.phaseColor), 0.1)
                    Row {
                        id: phaseRow
                        anchors.centerIn: parent
                        spacing: 6
                        SymbolIcon {
                            width: 10
                            height: 10
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: dashboard.model.phaseIcon
                            color: dashboard.tone(dashboard.model.phaseColor)
                        }
                        ReadText {
                            objectName: "phaseLabel"
                            text: dashboard.model.phaseLabel
                            color: Theme.fg2
                            font: Nolvar.sans(11, Font.DemiBold)
                        }
                    }
                }
            }

            Loader {
                objectName: "livePanel:" + dashboard.mode
                width: (parent.width - parent.spacing) / 2
                sourceComponent: dashboard.mode === "always_on" ? alwaysOnPanel
                               : dashboard.mode === "wake_word" ? wakeWordPanel : keyboardPanel
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.rule
        }

        VoiceLabEventRibbon { width: parent.width }
    }

    VoiceEnrollmentSheet { id: enrollmentSheet }

    component PanelTitle: HeadingText {
        color: Theme.cyan
        font: Nolvar.tracked(Nolvar.sans(11, Font.DemiBold), 1.2)
    }
    component StateDot: Rectangle {
        property color tint
        width: 16
        height: 16
        radius: 8
        color: Qt.rgba(tint.r, tint.g, tint.b, 0.2)
        Rectangle {
            anchors.centerIn: parent
            width: 8
            height: 8
            radius: 4
            color: parent.tint
        }
    }

    Component {
        id: keyboardPanel
        Column {
            objectName: "keyboardPanel"
            spacing: 8
            PanelTitle { text: qsTr("Hotkey") }
            Row {
                spacing: 6
                SymbolIcon {
                    width: 12
                    height: 12
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "keyboard"
                    color: Theme.fg2
                }
                ReadText {
                    objectName: "hotkeyLine"
                    text: dashboard.model.hotkeyLine
                    color: Theme.fg
                    font: Nolvar.sans(12, Font.Medium)
                }
            }
            ReadText {
                width: parent.width
                text: qsTr("Mic is off until you press your dictation hotkey. Nothing is being captured right now.")
                color: Theme.fg3
                font: Nolvar.sans(11, Font.Normal)
                wrapMode: Text.WordWrap
            }
        }
    }

    Component {
        id: wakeWordPanel
        Column {
            id: wake
            objectName: "wakeWordPanel"
            readonly property VoiceLabWakeWordPanelModel panel: VoiceLabWakeWordPanelModel {}
            spacing: 8
            // The recognition line goes under the title when the column is too narrow for both.
            Flow {
                width: parent.width
                spacing: 8
                PanelTitle { text: qsTr("Wake-word") }
                ReadText {
                    objectName: "recognitionMode"
                    height: parent.children[0].height
                    verticalAlignment: Text.AlignVCenter
                    text: wake.panel.recognitionModeLabel
                    color: Theme.fg3
                    font: Nolvar.tracked(Nolvar.mono(9, Font.DemiBold), 1)
                }
            }
            Row {
                spacing: 8
                StateDot { tint: dashboard.tone(wake.panel.stateColor) }
                ReadText {
                    objectName: "wakeState"
                    anchors.verticalCenter: parent.verticalCenter
                    text: wake.panel.stateLabel
                    color: Theme.fg
                    font: Nolvar.sans(13, Font.DemiBold)
                }
            }
            Rectangle {
                visible: wake.panel.showsProfileWarning
                width: parent.width
                height: warning.implicitHeight + 12
                radius: 5
                color: Qt.rgba(Theme.amber.r, Theme.amber.g, Theme.amber.b, 0.1)
                ReadText {
                    id: warning
                    x: 8
                    y: 6
                    width: parent.width - 16
                    text: qsTr("No voice profile — anyone’s voice will trigger. Set one up in Settings → Voice → Voice profile.")
                    color: Theme.fg2
                    font: Nolvar.sans(11, Font.Normal)
                    wrapMode: Text.WordWrap
                }
            }
            Rectangle {
                visible: wake.panel.flash.word !== undefined
                width: parent.width
                height: 24
                radius: 5
                color: Qt.rgba(Nolvar.success.r, Nolvar.success.g, Nolvar.success.b, 0.15)
                ReadText {
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Matched “%1”").arg(wake.panel.flash.word ?? "") + "  " + qsTr("via %1").arg(wake.panel.flash.path ?? "")
                    color: Theme.fg
                    font: Nolvar.sans(12, Font.DemiBold)
                }
                ReadText {
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: wake.panel.flash.age ?? ""
                    color: Theme.fg3
                    font: Nolvar.mono(10, Font.Normal)
                }
            }
            Row {
                spacing: 4
                Repeater {
                    model: wake.panel.chips
                    Rectangle {
                        required property var modelData
                        width: chip.implicitWidth + 10
                        height: chip.implicitHeight + 4
                        radius: 5
                        color: Qt.rgba(Theme.fg.r, Theme.fg.g, Theme.fg.b, 0.06)
                        ReadText {
                            id: chip
                            anchors.centerIn: parent
                            text: parent.modelData.word + " · " + parent.modelData.age
                            color: Theme.fg2
                            font: Nolvar.mono(10, Font.DemiBold)
                        }
                    }
                }
            }
            ReadText {
                visible: wake.panel.showsHearing
                width: parent.width
                text: qsTr("Hearing: “%1”").arg(wake.panel.hearingWord)
                color: Theme.fg3
                font: Nolvar.sans(11, Font.Normal)
                elide: Text.ElideMiddle
            }
            ReadText {
                objectName: "wakeCounters"
                width: parent.width
                wrapMode: Text.WordWrap
                text: qsTr("%n matches", "", wake.panel.matchCount) + " · "
                      + qsTr("%n partial transcripts", "", wake.panel.partialCount) + " · "
                      + qsTr("%n audio buffers", "", wake.panel.bufferCount)
                color: Theme.fg3
                font: Nolvar.mono(10, Font.Normal)
            }
        }
    }

    Component {
        id: alwaysOnPanel
        Column {
            id: always
            objectName: "alwaysOnPanel"
            readonly property VoiceLabAlwaysOnPanelModel panel: VoiceLabAlwaysOnPanelModel {}
            spacing: 8
            PanelTitle { text: qsTr("Always-on") }
            Row {
                spacing: 8
                StateDot { tint: dashboard.tone(always.panel.stateColor) }
                ReadText {
                    objectName: "alwaysOnState"
                    anchors.verticalCenter: parent.verticalCenter
                    text: always.panel.stateLabel
                    color: Theme.fg
                    font: Nolvar.sans(13, Font.DemiBold)
                }
            }
            Row {
                spacing: 14
                Repeater {
                    model: [
                        { label: qsTr("voiced"), value: always.panel.voiced },
                        { label: qsTr("sent"), value: always.panel.sent },
                        { label: qsTr("skipped"), value: always.panel.skipped }
                    ]
                    Column {
                        required property var modelData
                        ReadText {
                            text: String(parent.modelData.value)
                            color: Theme.fg
                            font: Nolvar.mono(15, Font.DemiBold)
                        }
                        ReadText {
                            text: parent.modelData.label.toUpperCase()
                            color: Theme.fg3
                            font: Nolvar.tracked(Nolvar.mono(9, Font.DemiBold), 0.8)
                        }
                    }
                }
            }
            ReadText {
                objectName: "lastSkip"
                visible: always.panel.lastSkip !== ""
                width: parent.width
                text: always.panel.lastSkip
                color: Theme.fg3
                font: Nolvar.sans(11, Font.Normal)
                maximumLineCount: 2
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
            }
        }
    }
}
