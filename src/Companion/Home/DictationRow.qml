import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem

// One dictation under its day's heading (shown over the first row of each day): the time and the
// application it went to, the polished text (three lines at most) and a copy button. A dictation
// the application quit before finishing says so under its text, or in its place when it has none,
// and offers nothing to copy without text.
Column {
    id: row

    required property string polishedText
    required property string sourceLabel
    required property string timeText
    required property string dayHeading
    required property bool isToday
    required property bool startsDay
    required property bool delivered
    required property string undeliveredText

    signal copyRequested()

    spacing: 10
    // Days stand 18 apart, rows of one day 8.
    topPadding: startsDay ? 18 : 8

    Eyebrow {
        objectName: "dayHeading"
        visible: row.startsDay
        text: row.dayHeading
        color: row.isToday ? Nolvar.blue : Nolvar.textMute
    }

    Item {
        objectName: "dictationRow"
        width: row.width
        height: content.implicitHeight + 36

        HoverHandler { id: hover }
        Rectangle {
            anchors.fill: parent
            color: hover.hovered ? Nolvar.hex(0xFFFFFF, 0.025) : "transparent"
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Nolvar.hairline
        }

        Row {
            id: content
            y: 18
            width: parent.width - 6
            spacing: 18

            Column {
                width: 80
                topPadding: 2
                spacing: 6
                ReadText {
                    objectName: "time"
                    text: row.timeText
                    color: Nolvar.textFaint
                    font: Nolvar.tracked(Nolvar.mono(10, Font.Medium), 0.4, false)
                }
                SourceLabel {
                    objectName: "source"
                    visible: row.sourceLabel.length > 0
                    // One line in the column: a long name ends in an ellipsis.
                    maximumWidth: 80
                    name: row.sourceLabel
                    ToolTip.visible: sourceHover.hovered
                    ToolTip.text: row.sourceLabel
                    HoverHandler { id: sourceHover }
                }
            }
            Column {
                width: content.width - 80 - actions.width - 2 * content.spacing
                spacing: 6
                ReadText {
                    objectName: "polishedText"
                    visible: row.polishedText.length > 0
                    width: parent.width
                    text: row.polishedText
                    color: Qt.rgba(Nolvar.text.r, Nolvar.text.g, Nolvar.text.b, 0.92)
                    font: Nolvar.sans(14, Font.Normal)
                    wrapMode: Text.WordWrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                    lineHeightMode: Text.FixedHeight
                    lineHeight: metrics.lineSpacing + 5
                    textFormat: Text.PlainText
                    FontMetrics { id: metrics; font: Nolvar.sans(14, Font.Normal) }
                }
                ReadText {
                    objectName: "undeliveredText"
                    visible: !row.delivered
                    width: parent.width
                    text: row.undeliveredText
                    color: Nolvar.textMute
                    font: Nolvar.sans(row.polishedText.length > 0 ? 12 : 14, Font.Normal)
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                }
            }
            Row {
                id: actions
                spacing: 6
                // Copying is all a row offers; a "more" button would be one that does nothing.
                NolvarIconButton {
                    objectName: "copyButton"
                    visible: row.polishedText.length > 0
                    symbol: "doc.on.doc"
                    size: 14
                    Accessible.name: qsTr("Copy")
                    onClicked: row.copyRequested()
                }
            }
        }
    }
}
