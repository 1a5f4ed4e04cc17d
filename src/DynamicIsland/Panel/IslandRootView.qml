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

    // The top stack: the answer card or the listening ribbon, right above the pill.
    IslandAnswerCard {
        id: card
        objectName: "answerCard"
        visible: root.model.answerCardVisible
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: row.top
        anchors.bottomMargin: 8 + row.rise
        text: root.model.text
        meta: root.model.answerMeta
        actions: root.model.answerActions
        onAction: (id) => root.model.tapAnswerAction(id)
    }
    IslandPartialRibbon {
        id: ribbon
        objectName: "partialRibbon"
        visible: root.model.hasPartial
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: row.top
        anchors.bottomMargin: 8 + row.rise
        levels: root.model.levels
        partial: root.model.partial
    }

    // The panel shows and takes the pointer only where something is drawn: the top stack too.
    Binding {
        target: root.model
        property: "topStackRect"
        value: card.visible ? Qt.rect(card.x, card.y, card.width, card.height)
             : ribbon.visible ? Qt.rect(ribbon.x, ribbon.y, ribbon.width, ribbon.height)
             : Qt.rect(0, 0, 0, 0)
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
