import QtQuick
import QtQuick.Templates as T
import Nolvar.DesignSystem

// A horizontal slider: the track is filled with the tint from its start up to the handle.
T.Slider {
    id: control

    property color tint: Theme.purple

    implicitWidth: 200
    implicitHeight: 20
    padding: 0

    background: Rectangle {
        objectName: "sliderTrack"
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        width: control.availableWidth
        height: 4
        radius: 2
        color: Nolvar.hex(0xFFFFFF, 0.12)
        opacity: control.enabled ? 1 : 0.4

        Rectangle {
            objectName: "sliderFill"
            width: control.visualPosition * parent.width
            height: parent.height
            radius: parent.radius
            color: control.tint
        }
    }
    handle: Rectangle {
        objectName: "sliderHandle"
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding + (control.availableHeight - height) / 2
        width: 16
        height: 16
        radius: 8
        color: "white"
        border.width: 1
        border.color: control.tint
        FocusRing { control: control }
    }
}
