import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem

// The quiet action beside a primary one: a faint capsule with a thin outline.
AbstractButton {
    id: button

    property bool compact: false

    font: Nolvar.sans(compact ? 12.5 : 13.5, Font.Medium)
    topPadding: compact ? 7 : 9
    bottomPadding: topPadding
    leftPadding: compact ? 12 : 14
    rightPadding: leftPadding

    contentItem: Text {
        text: button.text
        font: button.font
        color: Nolvar.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    // A button that cannot act now looks it, as the screen reader says.
    opacity: enabled ? 1 : 0.45
    Accessible.name: text

    background: Rectangle {
        radius: height / 2
        color: Nolvar.hex(0xFFFFFF, 0.06)
        border.width: 1
        border.color: Nolvar.hex(0xFFFFFF, 0.14)
        FocusRing { control: button }
    }
}
