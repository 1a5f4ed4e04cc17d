import QtQuick
import Nolvar.DesignSystem

// One line of text that stands still when it fits, and otherwise scrolls left at 30 px a second
// with a pause at each end. Text only scrolls past 360 px.
Item {
    id: marquee

    property string text
    property alias font: line.font
    property alias color: line.color
    readonly property bool scrolling: line.implicitWidth > Math.max(width, 360)
    property real offset: 0
    property real hold: 1.2

    clip: true

    FrameAnimation {
        running: marquee.visible && marquee.scrolling
        onTriggered: {
            if (marquee.hold > 0) {
                marquee.hold -= frameTime
                return
            }
            marquee.offset += 30 * frameTime
            if (marquee.offset > line.implicitWidth - marquee.width) {
                marquee.offset = 0
                marquee.hold = 1.2
            }
        }
    }
    onTextChanged: if (!scrolling) offset = 0

    Text {
        id: line
        anchors.verticalCenter: parent.verticalCenter
        x: marquee.scrolling ? -marquee.offset : (marquee.width - implicitWidth) / 2
        text: marquee.text
        maximumLineCount: 1
    }
}
