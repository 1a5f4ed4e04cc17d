import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion.Settings

// A preset chip of the Voice pane: its label in a capsule, filled while it is the value in force.
AbstractButton {
    id: chip

    property string label
    property bool selected: false

    leftPadding: 6
    rightPadding: 6
    topPadding: 5
    bottomPadding: 5
    // Bound, not constant, so that it holds (ControlAccessibility.h).
    readonly property int accessibleRole: Accessible.RadioButton
    Accessible.role: accessibleRole
    Accessible.name: label
    Accessible.checked: selected

    HoverHandler { cursorShape: Qt.PointingHandCursor }

    contentItem: Text {
        text: chip.label
        color: chip.selected ? "white" : Theme.fg2
        font: Nolvar.tracked(Nolvar.mono(10, Font.DemiBold), 1)
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 1
    }
    background: Rectangle {
        radius: height / 2
        color: chip.selected ? Theme.purple : "transparent"
        border.width: 1
        border.color: chip.selected ? Theme.purple : Theme.rule
        FocusRing { control: chip }
    }
}
