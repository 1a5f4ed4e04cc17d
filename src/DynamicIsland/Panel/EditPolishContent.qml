import QtQuick
import Nolvar.DesignSystem
import Nolvar.DynamicIsland

// The polish editor's row: the four intensities first, then the tones (an "off" chip first) with
// the user's samples and custom prompt. A tap changes the draft; applying it is the satellites'.
Item {
    id: content

    required property IslandViewModel model
    readonly property string step: model.editorStep

    // A new step's row grows in from slightly smaller while it fades in.
    onStepChanged: swap.restart()
    ParallelAnimation {
        id: swap
        NumberAnimation { target: row; property: "scale"; from: 0.96; to: 1; duration: 180; easing.type: Easing.OutQuad }
        NumberAnimation { target: row; property: "opacity"; from: 0; to: 1; duration: 180; easing.type: Easing.OutQuad }
    }

    IslandChipStrip {
        id: row
        spacing: 6
        Repeater {
            model: content.model.editorChips
            delegate: IslandChip {
                required property var modelData
                chip: modelData
                font: Theme.sans(11, modelData.selected ? Font.Bold : Font.Medium)
                horizontalPadding: 10
                idleTextColor: Theme.fg2
                idleFill: 0.04
                hoverFill: 0.08
                showsTooltip: false
                onTapped: content.model.tapEditorChip(modelData.action, modelData.key)
            }
        }
    }
}
