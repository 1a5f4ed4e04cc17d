import QtQuick
import Nolvar.DesignSystem
import Nolvar.DynamicIsland

// The label with three pulsing dots while the text is worked on; once polished text streams in it
// replaces the label, cut at its start so the newest words stay in sight.
Item {
    id: thinking

    required property IslandViewModel model
    readonly property bool streaming: model.streamingText !== ""

    Row {
        visible: !thinking.streaming
        anchors.centerIn: parent
        spacing: 8
        ThinkingDots { anchors.verticalCenter: parent.verticalCenter; paused: !thinking.model.appActive }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: thinking.model.text
            color: Theme.fg
            font.pointSize: 11 * 0.75
        }
    }

    Text {
        visible: thinking.streaming
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        verticalAlignment: Text.AlignVCenter
        text: thinking.model.streamingText
        font.pointSize: 11 * 0.75
        font.weight: Font.Medium
        color: Qt.rgba(1, 1, 1, 0.92)
        maximumLineCount: 1
        elide: Text.ElideLeft
    }
}
