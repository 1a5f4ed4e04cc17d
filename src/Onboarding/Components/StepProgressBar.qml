import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Onboarding

// The strip naming every onboarding step: passed steps joined in one group, the current step a
// pill of its own, the steps ahead in a second group. A passed step (or the current one) can be
// picked when `jumpable`; the row scrolls sideways and keeps the current step centred.
Item {
    id: bar

    property int currentStep: 0
    property real edgeInset: 16
    property bool jumpable: true
    readonly property bool reduceMotion: UiEnvironment ? UiEnvironment.reduceMotion : false
    property int hoveredStep: -1

    signal jumpRequested(int step)

    // The x offset that centres `step`'s segment, clamped to the row.
    function centredOffset(step) {
        const segment = repeater.itemAt(step)
        if (!segment)
            return 0
        const target = row.x + segment.x + segment.width / 2 - scroller.width / 2
        return Math.max(0, Math.min(target, scroller.contentWidth - scroller.width))
    }
    function centre(animated) {
        // Segments move when the current one changes; place them before measuring.
        row.forceLayout()
        const target = centredOffset(currentStep)
        if (animated && !reduceMotion) {
            scrollAnimation.to = target
            scrollAnimation.restart()
        } else {
            scrollAnimation.stop()
            scroller.contentX = target
        }
    }

    implicitHeight: 54
    height: 54

    Rectangle {
        anchors.fill: parent
        color: Theme.bg
    }

    Flickable {
        id: scroller
        objectName: "progressScroll"
        anchors.fill: parent
        contentWidth: Math.max(width, row.width + 2 * bar.edgeInset)
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        NumberAnimation {
            id: scrollAnimation
            target: scroller
            property: "contentX"
            duration: 280
            easing.type: Easing.OutCubic
        }

        Row {
            id: row
            x: Math.max(bar.edgeInset, (scroller.contentWidth - width) / 2)
            anchors.verticalCenter: parent.verticalCenter

            Repeater {
                id: repeater
                model: StepProgressSegments.stepCount
                delegate: Item {
                    id: segment

                    required property int index
                    readonly property var shape: StepProgressSegments.segment(index, bar.currentStep, bar.jumpable)
                    readonly property bool highlighted: shape.isCurrent || bar.hoveredStep === index

                    objectName: "segment:" + index
                    width: button.width + (shape.isCurrent ? 12 : 0)
                    height: 36
                    AbstractButton {
                        id: button
                        x: segment.shape.isCurrent ? 6 : 0
                        width: label.implicitWidth + 28
                        height: 36
                        enabled: segment.shape.canJump
                        hoverEnabled: true
                        Accessible.name: label.text
                        Accessible.role: Accessible.Button
                        Accessible.selected: segment.shape.isCurrent
                        onHoveredChanged: bar.hoveredStep = hovered && segment.shape.canJump ? segment.index
                                                          : (bar.hoveredStep === segment.index ? -1 : bar.hoveredStep)
                        onClicked: if (segment.shape.canJump) bar.jumpRequested(segment.index)

                        background: Item {
                            // A rounded rectangle run past the sharp sides and clipped there, so
                            // neighbours join without overlapping.
                            Item {
                                anchors.fill: parent
                                clip: true
                                Rectangle {
                                    objectName: "segmentFill"
                                    x: segment.shape.roundsLeading ? 0 : -12
                                    width: parent.width - x + (segment.shape.roundsTrailing ? 0 : 12)
                                    height: parent.height
                                    radius: 12
                                    color: segment.highlighted ? Theme.surface2 : Theme.surface
                                }
                            }
                            Rectangle {
                                anchors.fill: parent
                                radius: 12
                                color: "transparent"
                                border.width: segment.shape.isCurrent ? 1 : 0
                                border.color: Theme.rule
                            }
                            // Inside the segment: the row clips what lies beyond the bar's height.
                            FocusRing { control: button; shapeRadius: 12; anchors.margins: 1 }
                        }
                        contentItem: Item {
                            Text {
                                id: label
                                anchors.centerIn: parent
                                text: StepLabels.label(segment.index)
                                font: Theme.sans(14, Font.Medium)
                                color: segment.shape.isUpcoming ? Theme.fg3 : (segment.shape.isCurrent ? Theme.pink : Theme.fg2)
                                visible: !(segment.shape.isCurrent && Nolvar.effects)
                                // A new interface language changes every width: centre again.
                                onTextChanged: if (segment.shape.isCurrent) Qt.callLater(bar.centre, false)
                            }
                            // Made only where it is drawn, from a file of its own: a view that
                            // merely names the effects module loads the shader compiler with it,
                            // megabytes the process then holds for good.
                            Loader {
                                objectName: "currentStepGradient"
                                anchors.fill: label
                                active: segment.shape.isCurrent && Nolvar.effects
                                source: Qt.resolvedUrl("StepLabelGradient.qml")
                                onLoaded: item.label = label
                            }
                        }
                    }
                }
            }
        }
    }

    // The row ends at the bar's sides, where it clips the labels beyond them: each side with more
    // to scroll to fades into the bar, so a cut label reads as the row going on, not as lost.
    component EdgeFade: Rectangle {
        required property bool leading
        width: 2 * bar.edgeInset
        height: bar.height
        x: leading ? 0 : bar.width - width
        readonly property color clear: Qt.rgba(Theme.bg.r, Theme.bg.g, Theme.bg.b, 0)
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: leading ? Theme.bg : clear }
            GradientStop { position: 1; color: leading ? clear : Theme.bg }
        }
    }
    EdgeFade {
        objectName: "leadingFade"
        leading: true
        visible: scroller.contentX > 0.5
    }
    EdgeFade {
        objectName: "trailingFade"
        leading: false
        visible: scroller.contentX < scroller.contentWidth - scroller.width - 0.5
    }

    onCurrentStepChanged: Qt.callLater(bar.centre, true)
    onWidthChanged: Qt.callLater(bar.centre, false)
    Component.onCompleted: Qt.callLater(bar.centre, false)
}
