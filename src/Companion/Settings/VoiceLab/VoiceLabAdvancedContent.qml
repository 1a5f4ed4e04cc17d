import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Nolvar.DesignSystem
import Nolvar.Companion.Shared
import Nolvar.Companion.Settings

// The ten limits by which verification decides that a clip is a voice and the owner's, each showing
// the value verification uses now; a reset behind a confirmation hands them back to the enrolment's
// measurements or the built-in values.
Column {
    id: content

    property VoiceLabTuningModel model

    objectName: "advancedContent"
    width: parent ? parent.width : 400

    ReadText {
        width: parent.width
        padding: 16
        text: qsTr("These knobs affect how Nolvar decides whether a clip is voice and whether it’s your voice. "
                   + "Defaults are tuned against thousands of mic + room combinations and work for most setups "
                   + "\u2014 change only if you’ve measured a problem you can describe.")
        color: Theme.fg3
        font: Nolvar.sans(12, Font.Normal)
        lineHeight: 1.15
        wrapMode: Text.WordWrap
    }
    Rectangle { width: parent.width; height: 1; color: Theme.rule }
    VoiceLabSliderList {
        rows: content.model ? content.model.verificationRows : []
        model: content.model
    }
    Rectangle { width: parent.width; height: 1; color: Theme.rule }
    Item {
        width: parent.width
        implicitHeight: resetButton.implicitHeight + 32
        AbstractButton {
            id: resetButton
            objectName: "resetAdvanced"
            x: 16
            y: 16
            leftPadding: 14
            rightPadding: 14
            topPadding: 6
            bottomPadding: 6
            text: qsTr("Reset all to defaults")
            Accessible.name: text
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            onClicked: confirmReset.open()
            background: Rectangle {
                radius: 6
                color: Qt.rgba(1, 1, 1, 0.06)
                FocusRing { control: resetButton; shapeRadius: 6 }
            }
            contentItem: Row {
                spacing: 6
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 11
                    height: 11
                    symbol: "arrow.counterclockwise"
                    color: Theme.fg2
                }
                ReadText {
                    text: resetButton.text
                    color: Theme.fg2
                    font: Nolvar.sans(12, Font.DemiBold)
                }
            }
        }
    }

    CompanionAlert {
        id: confirmReset
        objectName: "resetAdvancedAlert"
        actionName: "resetAdvancedConfirm"
        cancelName: "resetAdvancedCancel"
        title: qsTr("Reset all advanced tuning?")
        message: qsTr("Your customised values for all 10 advanced sliders will be cleared. Nolvar will fall back to "
                      + "your enrolment baseline (if you enrolled) or the shipped defaults. Sliders change "
                      + "immediately on the next utterance.")
        actionText: qsTr("Reset")
        destructive: true
        onAccepted: content.model.resetVerification()
    }
}
