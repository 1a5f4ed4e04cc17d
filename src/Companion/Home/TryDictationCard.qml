import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion

// Runs a real dictation from the companion window: one button starts a session, stops it to have
// it polished, or starts again; the state word, the headline and a live level meter follow the
// dictation phase, whoever started the session.
Item {
    id: card

    readonly property TryDictationModel model: TryDictationModel {}

    implicitHeight: column.implicitHeight + 44
    Component.onDestruction: model.disappeared()

    NolvarInset {
        anchors.fill: parent
        radius: 18
    }
    // A soft violet glow spreading from the top-trailing corner, inside the card's rounded corners.
    RadialGlow {
        anchors.fill: parent
        centre: Qt.point(width, 0)
        cornerRadius: 18
        radius: 220
        colors: [Qt.rgba(Nolvar.violet.r, Nolvar.violet.g, Nolvar.violet.b, 0.35), "transparent"]
        stops: [0, 1]
    }

    Column {
        id: column
        x: 24
        y: 22
        width: card.width - 48
        spacing: 14

        Row {
            width: parent.width
            spacing: 12
            Eyebrow {
                id: eyebrow
                text: qsTr("\u00B7 Try dictation")
                color: Nolvar.textMute
            }
            Item { width: parent.width - eyebrow.width - stateWord.width - 24; height: 1 }
            ReadText {
                id: stateWord
                objectName: "stateLabel"
                text: card.model.stateLabel
                color: card.model.stateTint
                font: Nolvar.tracked(Nolvar.mono(10, Font.Medium), 1.8, true)
            }
        }
        ReadText {
            objectName: "headline"
            width: parent.width
            text: card.model.headlineCopy
            color: Qt.rgba(Nolvar.text.r, Nolvar.text.g, Nolvar.text.b, 0.92)
            font: Nolvar.sans(13.5, Font.Normal)
            wrapMode: Text.WordWrap
            lineHeightMode: Text.FixedHeight
            lineHeight: metrics.lineSpacing + 4
            textFormat: Text.PlainText
            FontMetrics { id: metrics; font: Nolvar.sans(13.5, Font.Normal) }
        }
        Row {
            spacing: 12
            GradientPill {
                id: button
                objectName: "tryButton"
                enabled: card.model.interactable
                opacity: enabled ? 1 : 0.45
                text: card.model.buttonLabel
                onClicked: card.model.handleTap()
                contentItem: Row {
                    spacing: 8
                    SymbolIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 13
                        height: 13
                        symbol: card.model.glyphName
                        color: "white"
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: button.text
                        font: button.font
                        color: "white"
                    }
                }
            }
            // A continuous bar as wide as the level (never below a 2-point sliver).
            Item {
                objectName: "levelMeter"
                visible: card.model.listening
                anchors.verticalCenter: parent.verticalCenter
                width: 140
                height: 6
                Rectangle {
                    anchors.fill: parent
                    radius: 3
                    color: Nolvar.hex(0xFFFFFF, 0.06)
                }
                GradientFill {
                    objectName: "levelFill"
                    width: Math.max(2, parent.width * card.model.level)
                    height: parent.height
                    radius: 3
                    gradient: Nolvar.gradient
                    Behavior on width { NumberAnimation { duration: 50; easing.type: Easing.Linear } }
                }
            }
        }
    }
}
