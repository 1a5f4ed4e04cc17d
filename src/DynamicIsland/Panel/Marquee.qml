import QtQuick
import Nolvar.DesignSystem

// One line of text: still and cut at its end when `scrolling` is off; otherwise two copies
// `loopGap` apart drifting left at `speed` px a second in an endless, seamless loop, faded in and
// out at both edges over the pill's black.
Item {
    id: marquee

    property string text
    property bool scrolling: false
    property real speed: 40
    property real loopGap: 80
    property alias font: first.font
    property alias color: first.color
    property real time: 0
    readonly property real cycle: first.implicitWidth + loopGap

    implicitHeight: 18
    clip: true

    FrameAnimation {
        running: marquee.visible && marquee.scrolling
        onTriggered: marquee.time += frameTime
    }

    Row {
        anchors.verticalCenter: parent.verticalCenter
        x: marquee.scrolling ? -((marquee.time * marquee.speed) % marquee.cycle) : 0
        spacing: marquee.loopGap
        Text {
            id: first
            width: marquee.scrolling ? implicitWidth : marquee.width
            text: marquee.text
            maximumLineCount: 1
            elide: marquee.scrolling ? Text.ElideNone : Text.ElideRight
        }
        Text {
            visible: marquee.scrolling
            text: marquee.text
            font: first.font
            color: first.color
        }
    }

    Repeater {
        model: marquee.scrolling ? 2 : 0
        Rectangle {
            required property int index
            width: marquee.width * 0.05
            height: marquee.height
            x: index === 0 ? 0 : marquee.width - width
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: index === 0 ? "black" : "transparent" }
                GradientStop { position: 1; color: index === 0 ? "transparent" : "black" }
            }
        }
    }
}
