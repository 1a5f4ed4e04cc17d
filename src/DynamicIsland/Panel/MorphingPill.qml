import QtQuick
import Nolvar.DesignSystem
import Nolvar.DynamicIsland

// One black capsule whose size, glow and content follow the island's state; it springs to its new
// shape whenever the state's case changes and follows size changes inside one case at once.
Item {
    id: pill
    objectName: "morphingPill"

    required property IslandViewModel model
    property string shownKey: model.transitionKey
    property bool springing: false

    width: model.pillWidth
    height: model.pillHeight

    onShownKeyChanged: {
        springing = true
        settle.restart()
    }
    Timer {
        id: settle
        interval: 420
        onTriggered: pill.springing = false
    }

    Behavior on width { enabled: pill.springing; SpringAnimation { spring: 5; damping: 0.42; epsilon: 0.25 } }
    Behavior on height { enabled: pill.springing; SpringAnimation { spring: 5; damping: 0.42; epsilon: 0.25 } }

    // Under the capsule: a drop shadow, the state's glow and the warming halo. Each falls from a
    // plain capsule of the pill's size and keeps its blur cached, so a moving content never draws
    // it again: only a change of size or colour does.
    component PillShadow: Rectangle {
        id: caster
        property color shadowColor: "transparent"
        property real blur: 0
        property real drop: 0
        anchors.fill: capsule
        radius: height / 2
        color: "black"
        visible: Nolvar.effects && shadowColor.a > 0 && blur > 0
        layer.enabled: visible
        layer.effect: Shadow { color: caster.shadowColor; radius: caster.blur; verticalOffset: caster.drop; cached: true }
    }
    PillShadow {
        objectName: "pillDropShadow"
        shadowColor: Qt.rgba(0, 0, 0, 0.55)
        blur: 10
        drop: 4
    }
    PillShadow {
        objectName: "pillGlow"
        shadowColor: pill.model.glow
        blur: 18
    }
    PillShadow {
        objectName: "pillHalo"
        shadowColor: pill.model.outerGlow
        blur: pill.model.outerGlowRadius
    }
    // Where no blur can be drawn the warming halo is a flat tint of the same reach.
    Rectangle {
        anchors.centerIn: capsule
        width: capsule.width + 2 * pill.model.outerGlowRadius
        height: capsule.height + 2 * pill.model.outerGlowRadius
        radius: height / 2
        visible: !Nolvar.effects && pill.model.outerGlowRadius > 0
        color: pill.model.outerGlow
    }

    Rectangle {
        id: capsule
        anchors.fill: parent
        radius: height / 2
        // Without a compositing manager the window covers only this capsule, not its corners.
        property real drawnShapeRadius: radius
        color: "black"
        border.width: 0.5
        border.color: Qt.rgba(1, 1, 1, 0.1)
        clip: true

        // The top rim catches light.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "transparent"
            border.width: 0.5
            border.color: Qt.rgba(1, 1, 1, 0.08)
        }

        PillContent {
            anchors.fill: parent
            model: pill.model
        }
    }
}
