import QtQuick
import Nolvar.DesignSystem
import Nolvar.DynamicIsland

// Three pulsing dots and the label while the text is worked on; once polished text streams in it
// replaces the label, cut at its start so the newest words stay in sight.
Item {
    id: thinking

    required property IslandViewModel model
    readonly property bool streaming: model.streamingText !== ""

    ThinkingDots {
        id: dots
        objectName: "thinkingDots"
        anchors.left: parent.left
        anchors.leftMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        paused: !thinking.model.appActive
    }

    Text {
        anchors.left: dots.right
        anchors.leftMargin: 6 + 6
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        text: thinking.streaming ? thinking.model.streamingText : thinking.model.text
        font.pointSize: 11 * 0.75
        font.weight: thinking.streaming ? Font.Medium : Font.Normal
        color: Qt.rgba(1, 1, 1, thinking.streaming ? 0.92 : 0.62)
        maximumLineCount: 1
        elide: thinking.streaming ? Text.ElideLeft : Text.ElideRight
    }
}
