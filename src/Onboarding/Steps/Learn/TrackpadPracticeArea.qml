import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Onboarding

// The touchpad lesson's visual: the gesture's looping video over the practice area, where a
// double-press-and-hold (or a press kept down, or a drag) with the touchpad or mouse starts the
// lesson's capture and the release ends it. From the keyboard, Tab reaches the area and Space
// kept down on it is the press kept down.
Column {
    id: demo

    property bool isCaptureActive: false
    // The height the visual may take: the movie gives up height first, down to a readable size,
    // and goes where even that does not fit.
    property real fitHeight: Infinity
    readonly property alias stage: recogniser.stage
    signal hold()
    signal release()

    spacing: 14

    TrackpadHoldDemo {
        id: recogniser
        onHoldStarted: demo.hold()
        onHoldEnded: demo.release()
    }

    OnboardingLessonMovie {
        readonly property real room: Math.min(width * 9 / 16, demo.fitHeight - demo.spacing - practiceArea.height)
        visible: room >= 120
        width: parent.width
        height: visible ? room : 0
        resource: "onboarding-trackpad"
    }

    Item {
        id: practiceArea
        objectName: "trackpadPracticeArea"
        width: parent.width
        // Grows with a longer language's lines instead of cutting them short.
        height: Math.max(86, practiceTexts.height + 36)

        Rectangle {
            anchors.fill: parent
            radius: 16
            color: demo.isCaptureActive ? Qt.rgba(Theme.amber.r, Theme.amber.g, Theme.amber.b, 0.16) : Theme.surface
            Behavior on color { ColorAnimation { duration: 180; easing.type: Easing.InOutQuad } }

            Row {
                anchors.fill: parent
                anchors.margins: 18
                spacing: 14

                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24
                    height: 24
                    symbol: "hand.tap.fill"
                    color: demo.isCaptureActive ? Theme.amber : Theme.fg
                }
                Column {
                    id: practiceTexts
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 38
                    spacing: 4
                    ReadText {
                        objectName: "trackpadHelper"
                        width: parent.width
                        text: recogniser.helperText
                        font: OnboardingType.text(16, Font.Medium)
                        color: demo.isCaptureActive ? Theme.amber : Theme.fg
                        wrapMode: Text.Wrap
                    }
                    ReadText {
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: qsTr("Click · hold · release")
                        font: OnboardingType.text(14, Font.Normal)
                        color: Theme.fg2
                    }
                }
            }
        }

        // The keyboard's and the screen reader's hold of the area: the pointer's presses all go to
        // the MouseArea above it.
        AbstractButton {
            id: keyHold
            objectName: "trackpadKeyHold"
            anchors.fill: parent
            text: qsTr("Double-press and hold to dictate")
            readonly property bool holdsWhileKeyDown: true
            Accessible.description: recogniser.helperText
            contentItem: Item {}
            background: Item {
                FocusRing { control: keyHold; shapeRadius: 16 }
            }
            onPressedChanged: pressed ? recogniser.press(1) : recogniser.release()
        }

        // Every press anywhere in the area reaches the recogniser, also the one that brings the
        // window to the front.
        MouseArea {
            objectName: "trackpadCapture"
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            preventStealing: true
            // The button beneath stands for the area.
            Accessible.ignored: true
            onPressed: recogniser.press(1)
            onDoubleClicked: recogniser.press(2)
            onPositionChanged: if (pressed) recogniser.drag()
            onReleased: recogniser.release()
            onCanceled: recogniser.release()
        }
    }
}
