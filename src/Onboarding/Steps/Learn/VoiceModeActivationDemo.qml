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
    // The height the visual may take: the movie gives up height first, down to a readable size,
    // and goes where even that does not fit, so that what the listener does stays in sight.
    property real fitHeight: Infinity

    spacing: 14

    OnboardingLessonMovie {
        readonly property real room: Math.min(width * 9 / 16, demo.fitHeight - demo.spacing - listenerState.height)
        visible: room >= 120
        width: parent.width
        height: visible ? room : 0
        resource: demo.videoResource
    }
    Row {
        id: listenerState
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
