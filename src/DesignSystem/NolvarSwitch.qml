import QtQuick
import QtQuick.Templates as T
import Nolvar.DesignSystem

// An on/off switch: on fills the track with the tint and moves the knob to the end, off leaves
// a dim track with the knob at the start.
// A checkable button rather than Qt's switch template: that template makes itself checkable in its
// constructor, which with a screen reader listening builds accessible data the QML engine then
// replaces and never frees.
T.AbstractButton {
    id: control

    property color tint: Theme.purple

    checkable: true
    // Bound, not constant, so that it holds (ControlAccessibility.h).
    readonly property int accessibleRole: Accessible.CheckBox
    Accessible.role: accessibleRole

    implicitWidth: 40
    implicitHeight: 24
    padding: 0

    indicator: Rectangle {
        objectName: "switchTrack"
        anchors.fill: parent
        radius: height / 2
        color: control.checked ? control.tint : Nolvar.hex(0xFFFFFF, 0.10)
        border.width: 1
        border.color: control.checked ? control.tint : Nolvar.hex(0xFFFFFF, 0.16)
        opacity: control.enabled ? 1 : 0.4
        Behavior on color { ColorAnimation { duration: 120 } }

        Rectangle {
            objectName: "switchKnob"
            width: parent.height - 6
            height: width
            radius: width / 2
            y: 3
            x: control.checked ? parent.width - width - 3 : 3
            color: control.checked ? "white" : Nolvar.textDim
            Behavior on x { NumberAnimation { duration: 120; easing.type: Easing.OutCubic } }
        }
        FocusRing { control: control }
    }
    contentItem: null
}
