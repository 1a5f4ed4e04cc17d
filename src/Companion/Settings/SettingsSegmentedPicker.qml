import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion.Settings

// A segmented control: one segment per option, in order, sharing the width equally; the segment
// whose value equals `selection` is lit, and a click sets `selection` to its value. A reader hears
// it as a group of radio buttons named `accessibleLabel`, the lit one checked.
Item {
    id: picker

    property string accessibleLabel
    property var selection
    // Each option: { value, label }.
    property var options: []
    property real maxWidth: Infinity

    implicitWidth: Math.min(maxWidth, parent ? parent.width : 400)
    implicitHeight: 36
    // Bound, not constant, so that it holds (ControlAccessibility.h).
    readonly property int accessibleRole: Accessible.Grouping
    Accessible.role: accessibleRole
    Accessible.name: accessibleLabel

    Rectangle {
        anchors.fill: parent
        radius: 9
        color: Nolvar.hex(0xFFFFFF, 0.055)
        border.width: 1
        border.color: Nolvar.hairline
    }
    Row {
        id: segments
        anchors.fill: parent
        anchors.margins: 2
        spacing: 2
        Repeater {
            model: picker.options
            AbstractButton {
                id: segment
                required property var modelData
                required property int index
                readonly property bool selected: picker.selection === modelData.value
                objectName: "segment:" + index
                width: (segments.width - (picker.options.length - 1) * segments.spacing) / Math.max(1, picker.options.length)
                height: 32
                readonly property int accessibleRole: Accessible.RadioButton
                Accessible.role: accessibleRole
                Accessible.name: modelData.label
                Accessible.checked: selected
                onClicked: picker.selection = modelData.value
                contentItem: Text {
                    text: segment.modelData.label
                    color: segment.selected ? "white" : Nolvar.textDim
                    font: Nolvar.sans(13, segment.selected ? Font.DemiBold : Font.Medium)
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
                background: Rectangle {
                    radius: 5
                    color: segment.selected ? Nolvar.violet : "transparent"
                    Behavior on color { ColorAnimation { duration: 150 } }
                    FocusRing {
                        control: segment
                        shapeRadius: 5
                    }
                }
            }
        }
    }
}
