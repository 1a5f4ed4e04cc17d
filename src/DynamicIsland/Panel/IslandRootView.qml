import QtQuick
import Nolvar.DesignSystem
import Nolvar.DynamicIsland

// The island panel's one view: the satellites and the morphing pill on the bottom line, 42 above
// the panel's lower edge. A press with Ctrl held drags the whole panel instead of reaching the
// views.
Item {
    id: root

    required property IslandViewModel model

    width: 720
    height: 262

    ArcRow {
        id: row
        model: root.model
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 42
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        onPressed: (mouse) => {
            if (!(mouse.modifiers & Qt.ControlModifier)) {
                mouse.accepted = false
                return
            }
            root.model.beginDrag(mapToGlobal(mouse.x, mouse.y))
        }
        onPositionChanged: (mouse) => root.model.dragTo(mapToGlobal(mouse.x, mouse.y))
        onReleased: root.model.endDrag()
        onCanceled: root.model.endDrag()
        cursorShape: pressed ? Qt.ClosedHandCursor : Qt.ArrowCursor
    }
}
