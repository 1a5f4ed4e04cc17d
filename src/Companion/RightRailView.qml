import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion

// The column beside the home page: the user's total words, words per minute and days of use,
// and the voice-profile card that fills as the words approach its threshold.
Item {
    id: rail

    readonly property RightRailModel model: RightRailModel {}

    component KpiInline: Column {
        property string value
        property string label
        property real valueSize: 40
        // Read as one figure with its unit.
        Accessible.role: Accessible.StaticText
        Accessible.name: value + " " + label
        width: parent ? parent.width : 0
        spacing: 5
        Text {
            width: parent.width
            text: parent.value
            color: Nolvar.text
            font: Nolvar.tracked(Nolvar.sans(parent.valueSize, Font.Normal), parent.valueSize * -0.04, false)
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: parent.valueSize * 0.6
            minimumPixelSize: parent.valueSize * 0.6
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Text {
            text: parent.label
            color: Nolvar.textMute
            font: Nolvar.tracked(Nolvar.mono(9.5, Font.Medium), 1.8, true)
        }
    }

    UITraceMount { name: "RightRailView" }
    Component.onCompleted: model.appeared()

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 76
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            x: 28
            y: 38
            width: rail.width - 56
            spacing: 26

            Eyebrow {
                text: qsTr("· Session")
                bottomPadding: 6
            }
            KpiInline { objectName: "totalWords"; value: rail.model.totalWordsLabel; label: qsTr("total words"); valueSize: 46 }
            Rectangle { width: parent.width; height: 1; color: Nolvar.hairline }
            KpiInline { objectName: "wpm"; value: rail.model.wpmLabel; label: qsTr("wpm"); valueSize: 40 }
            Rectangle { width: parent.width; height: 1; color: Nolvar.hairline }
            KpiInline { objectName: "days"; value: rail.model.daysLabel; label: rail.model.daysUnit; valueSize: 40 }

            NolvarInset {
                objectName: "voiceProfileCard"
                width: parent.width
                height: card.implicitHeight + 28
                radius: 16
                Column {
                    id: card
                    x: 16
                    y: 14
                    width: parent.width - 32
                    spacing: 8
                    Eyebrow { text: qsTr("Voice profile") }
                    HeadingText {
                        text: qsTr("Your Voice Profile")
                        color: Nolvar.text
                        font: Nolvar.sans(13.5, Font.DemiBold)
                    }
                    ReadText {
                        objectName: "voiceProfileSubtitle"
                        width: parent.width
                        text: rail.model.voiceProfileSubtitle
                        color: Nolvar.textDim
                        font: Nolvar.sans(11.5, Font.Normal)
                        wrapMode: Text.WordWrap
                    }
                    Item {
                        width: parent.width
                        height: 6
                        Rectangle {
                            y: 2
                            width: parent.width
                            height: 4
                            radius: 2
                            color: Nolvar.hex(0xFFFFFF, 0.06)
                        }
                        GradientFill {
                            objectName: "voiceProfileFill"
                            y: 2
                            width: parent.width * Math.max(0, Math.min(1, rail.model.voiceProfileProgress))
                            height: 4
                            radius: 2
                            gradient: Nolvar.gradient
                        }
                    }
                    ReadText {
                        objectName: "voiceProfileStatus"
                        // Longer in most languages than the card is wide.
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: rail.model.voiceProfileStatus
                        color: Nolvar.textMute
                        font: Nolvar.tracked(Nolvar.mono(9.5, Font.Medium), 1.4, true)
                    }
                }
            }
        }
    }
}
