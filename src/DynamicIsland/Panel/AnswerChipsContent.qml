import QtQuick
import Nolvar.DesignSystem
import Nolvar.DynamicIsland

// The answer's chips: back to the raw transcript, one per tone, the user's samples and custom
// prompt; the one applied now is highlighted. A tap asks the store to re-work the answer.
Item {
    id: content

    required property IslandViewModel model

    IslandChipStrip {
        spacing: 4
        Repeater {
            model: content.model.answerChips
            delegate: IslandChip {
                required property var modelData
                chip: modelData
                font: Nolvar.tracked(Theme.mono(9.5, Font.DemiBold), 0.6, false)
                hoverScale: 1.04
                onTapped: content.model.tapAnswerChip(modelData.action, modelData.key)
            }
        }
    }
}
