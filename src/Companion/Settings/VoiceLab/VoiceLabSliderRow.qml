import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion.Settings

// One tuning slider: its title with the value in force beside it, what it does, and the track.
// The thumb rests where the model puts it; a move is handed on at once, every step of it.
Column {
    id: row

    property string key
    property string title
    property string subtitle
    property string valueText
    property real from: 0
    property real to: 1
    property real step: 0.01
    property real position: 0

    signal moved(real value)

    width: parent ? parent.width : 400
    padding: 16
    spacing: 4

    Item {
        width: row.width - 32
        height: Math.max(titleText.implicitHeight, valueLabel.implicitHeight)
        Text {
            id: titleText
            width: parent.width - valueLabel.width - 12
            anchors.verticalCenter: parent.verticalCenter
            text: row.title
            color: Theme.fg
            font: Nolvar.sans(14, Font.Medium)
            wrapMode: Text.WordWrap
        }
        Text {
            id: valueLabel
            objectName: "sliderValue:" + row.key
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: row.valueText
            color: Theme.fg2
            font: Nolvar.tracked(Nolvar.mono(11, Font.DemiBold), 1)
        }
    }
    Text {
        width: row.width - 32
        text: row.subtitle
        color: Theme.fg3
        font: Nolvar.sans(12, Font.Normal)
        lineHeight: 1.15
        wrapMode: Text.WordWrap
    }
    NolvarSlider {
        id: track
        objectName: "slider:" + row.key
        width: row.width - 32
        from: row.from
        to: row.to
        stepSize: row.step
        snapMode: Slider.SnapAlways
        value: row.position
        Accessible.name: row.title
        Accessible.description: row.subtitle + " " + row.valueText
        onMoved: row.moved(value)
        // The value in force may change from elsewhere (a reset, an enrolment): follow it.
        Connections {
            target: row
            function onPositionChanged() { track.value = row.position }
        }
    }
}
