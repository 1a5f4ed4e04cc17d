import QtQuick
import Nolvar.DynamicIsland

// The left satellites, the pill and the right satellites on one bottom line, 4 apart; satellites
// farther from the pill are smaller and higher, so the row bends up like a shallow arc.
Row {
    id: arc

    required property IslandViewModel model
    readonly property int denom: Math.max(Math.max(model.leftSatellites.length, model.rightSatellites.length), 2) - 1

    spacing: 4
    // How far the farthest satellites rise above the row's top: what lies above keeps clear of them.
    readonly property real rise: -liftAt(Math.max(model.leftSatellites.length, model.rightSatellites.length) - 1)

    function scaleAt(distance) { return distance > 0 ? 1 - 0.14 * distance / arc.denom : 1 }
    function liftAt(distance) { return distance > 0 ? -18 * distance / arc.denom : 0 }

    Repeater {
        model: arc.model.leftSatellites
        delegate: SatelliteView {
            required property var modelData
            required property int index
            satellite: modelData
            anchors.bottom: parent ? parent.bottom : undefined
            arcScale: arc.scaleAt(arc.model.leftSatellites.length - 1 - index)
            arcLift: arc.liftAt(arc.model.leftSatellites.length - 1 - index)
            onTapped: arc.model.tapSatellite(modelData.id)
        }
    }

    MorphingPill {
        model: arc.model
        anchors.bottom: parent.bottom
    }

    Repeater {
        model: arc.model.rightSatellites
        delegate: SatelliteView {
            required property var modelData
            required property int index
            satellite: modelData
            anchors.bottom: parent ? parent.bottom : undefined
            arcScale: arc.scaleAt(index)
            arcLift: arc.liftAt(index)
            onTapped: arc.model.tapSatellite(modelData.id)
        }
    }
}
