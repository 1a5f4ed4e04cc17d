import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion.Settings

// How wake phrases are recognised: which engines fired and when, the two similarity thresholds,
// the two phoneme-overlap thresholds behind a disclosure, and a reset of all four.
SettingsRowGroup {
    id: group

    property VoiceLabTuningModel model
    readonly property VoiceLabRecognitionModel status: VoiceLabRecognitionModel {}

    objectName: "wakeRecognition"
    title: qsTr("WAKE-WORD RECOGNITION")

    function tone(key) {
        switch (key) {
        case "amber": return Theme.amber
        case "success": return Nolvar.success
        case "danger": return Nolvar.danger
        default: return Theme.fg3
        }
    }

    Item {
        width: parent.width
        implicitHeight: Math.max(statusTexts.implicitHeight, metrics.implicitHeight) + 32
        Column {
            id: statusTexts
            x: 16
            y: 16
            width: parent.width - 32 - metrics.width - 14
            spacing: 2
            ReadText {
                text: qsTr("Recognition engines")
                color: Theme.fg
                font: Nolvar.sans(14, Font.Medium)
            }
            ReadText {
                width: parent.width
                text: qsTr("The on-device phrase spotter and the acoustic spotter listen in parallel; "
                           + "whichever recognizes your wake-word first fires.")
                color: Theme.fg3
                font: Nolvar.sans(12, Font.Normal)
                lineHeight: 1.15
                wrapMode: Text.WordWrap
            }
        }
        Column {
            id: metrics
            anchors.right: parent.right
            anchors.rightMargin: 16
            y: 16
            spacing: 4
            Row {
                anchors.right: parent.right
                spacing: 6
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 6
                    height: 6
                    radius: 3
                    color: group.tone(group.status.soundModelColor)
                }
                ReadText {
                    objectName: "soundModelStatus"
                    text: group.status.soundModelText
                    color: Theme.fg2
                    font: Nolvar.sans(11, Font.Normal)
                }
            }
            ReadText {
                objectName: "noFiresYet"
                visible: group.status.engineLines.length === 0
                anchors.right: parent.right
                width: Math.min(implicitWidth, 200)
                horizontalAlignment: Text.AlignRight
                text: qsTr("No fires yet \u2014 say a wake-word to test.")
                color: Theme.fg3
                font: Nolvar.sans(11, Font.Normal)
                wrapMode: Text.WordWrap
            }
            Repeater {
                model: group.status.engineLines
                Row {
                    required property var modelData
                    anchors.right: parent ? parent.right : undefined
                    spacing: 6
                    ReadText {
                        text: modelData.label
                        color: modelData.mostRecent ? Theme.purple : Theme.fg3
                        font: Nolvar.tracked(Nolvar.mono(10, Font.DemiBold), 1)
                    }
                    ReadText {
                        text: modelData.detail
                        color: Theme.fg2
                        font: Nolvar.sans(11, Font.Normal)
                    }
                }
            }
        }
    }
    VoiceLabSliderList {
        rows: group.model ? group.model.wakeSensitivityRows : []
        model: group.model
    }
    VoiceLabDisclosure {
        symbol: "slider.horizontal.3"
        label: qsTr("Advanced phoneme thresholds")
        content: VoiceLabSliderList {
            rows: group.model ? group.model.wakePhonemeRows : []
            model: group.model
        }
    }
    Item {
        width: parent.width
        implicitHeight: resetButton.implicitHeight + 32
        AbstractButton {
            id: resetButton
            objectName: "resetWakeSensitivity"
            x: 16
            y: 16
            text: qsTr("Reset wake-word sensitivity to defaults")
            Accessible.name: text
            ToolTip.visible: hovered
            ToolTip.text: text
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            onClicked: group.model.resetWakeThresholds()
            background: Item {
                FocusRing { control: resetButton; shapeRadius: 4 }
            }
            contentItem: Row {
                spacing: 6
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 11
                    height: 11
                    symbol: "arrow.uturn.backward"
                    color: Theme.fg2
                }
                Text {
                    text: resetButton.text
                    color: Theme.fg2
                    font: Nolvar.sans(12, Font.Medium)
                }
            }
        }
    }
}
