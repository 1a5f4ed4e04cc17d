import QtQuick
import Nolvar.DesignSystem
import Nolvar.Onboarding

// The wake-word and Always On lessons' visual: the lesson's video, and under it what the listener
// is doing now and what to do next, following the lesson run.
Column {
    id: demo

    property string videoResource
    property string icon
    property color tint
    property bool isComplete: false
    property string headline
    property string caption

    spacing: 14

    OnboardingLessonMovie {
        width: parent.width
        height: width * 9 / 16
        resource: demo.videoResource
    }
    Row {
        width: parent.width
        spacing: 12
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            width: 23
            height: 23
            symbol: demo.isComplete ? "checkmark.circle.fill" : demo.icon
            color: demo.tint
        }
        Column {
            width: parent.width - 35
            spacing: 4
            ReadText {
                objectName: "demoHeadline"
                width: parent.width
                text: demo.headline
                font: Nolvar.sans(17, Font.DemiBold)
                color: Theme.fg
                wrapMode: Text.Wrap
            }
            ReadText {
                objectName: "demoCaption"
                width: parent.width
                text: demo.caption
                font: Nolvar.sans(14, Font.Normal)
                color: Theme.fg2
                wrapMode: Text.Wrap
            }
        }
    }
}
