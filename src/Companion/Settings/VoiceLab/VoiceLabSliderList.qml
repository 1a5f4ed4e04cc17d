import QtQuick
import Nolvar.DesignSystem
import Nolvar.Companion.Settings

// Slider rows from a list of the tuning model's rows, an inset hairline between each two.
Column {
    id: list

    property var rows: []
    property VoiceLabTuningModel model

    width: parent ? parent.width : 400

    Repeater {
        model: list.rows
        Column {
            id: entry
            required property var modelData
            required property int index
            width: list.width
            Rectangle {
                visible: entry.index > 0
                x: 16
                width: parent.width - 16
                height: 1
                color: Theme.rule
            }
            VoiceLabSliderRow {
                key: entry.modelData.key
                title: entry.modelData.title
                subtitle: entry.modelData.subtitle
                valueText: entry.modelData.text
                from: entry.modelData.from
                to: entry.modelData.to
                step: entry.modelData.step
                position: entry.modelData.position
                onMoved: value => list.model.setSlider(entry.modelData.key, value)
            }
        }
    }
}
