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

    // The state's glow and the warming halo, behind the capsule.
    Rectangle {
        anchors.centerIn: capsule
        width: capsule.width + 24
        height: capsule.height + 24
        radius: height / 2
        color: "transparent"
        visible: pill.model.glow.a > 0 && Nolvar.effects
        border.width: 12
        border.color: Qt.rgba(pill.model.glow.r, pill.model.glow.g, pill.model.glow.b, pill.model.glow.a * 0.35)
    }
    Rectangle {
        anchors.centerIn: capsule
        width: capsule.width + 2 * pill.model.outerGlowRadius
        height: capsule.height + 2 * pill.model.outerGlowRadius
        radius: height / 2
        visible: pill.model.outerGlowRadius > 0
        color: pill.model.outerGlow
    }

    Rectangle {
        id: capsule
        anchors.fill: parent
        radius: height / 2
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
